#include "streams.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr std::size_t chunkSize = 1 << 16;

[[noreturn]] void ThrowSystemError(const std::string &action, const std::string &name)
{
    throw StreamError("cannot " + action + " " + name + ": " + std::strerror(errno));
}

} // namespace

OutputBuffer::OutputBuffer(int descriptor, std::string name)
    : m_descriptor(descriptor), m_name(std::move(name))
{
    m_pending.reserve(2 * chunkSize);
}

void OutputBuffer::FlushIfFull()
{
    if (m_pending.size() >= chunkSize)
        Flush();
}

void OutputBuffer::Flush()
{
    std::string_view rest = m_pending;
    while (!rest.empty()) {
        const ssize_t written = ::write(m_descriptor, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            ThrowSystemError("write", m_name);
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    m_pending.clear();
}

LineReader::LineReader(int descriptor, std::string name)
    : m_descriptor(descriptor), m_name(std::move(name))
{
}

std::optional<std::string_view> LineReader::Next()
{
    for (;;) {
        const auto newline = m_buffer.find('\n', m_lineStart);
        if (newline != std::string::npos) {
            const std::string_view line(m_buffer.data() + m_lineStart, newline - m_lineStart);
            m_lineStart = newline + 1;
            return line;
        }
        if (m_endOfInput) {
            if (m_lineStart == m_buffer.size())
                return std::nullopt;
            const std::string_view last(m_buffer.data() + m_lineStart,
                                        m_buffer.size() - m_lineStart);
            m_lineStart = m_buffer.size();
            return last;
        }
        m_endOfInput = !ReadMore();
    }
}

// Drops the lines already handed out, then appends one chunk; false at the end of the input.
bool LineReader::ReadMore()
{
    m_buffer.erase(0, m_lineStart);
    m_lineStart = 0;
    const std::size_t used = m_buffer.size();
    m_buffer.resize(used + chunkSize);
    ssize_t got;
    do {
        got = ::read(m_descriptor, m_buffer.data() + used, chunkSize);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        ThrowSystemError("read", m_name);
    m_buffer.resize(used + static_cast<std::size_t>(got));
    return got > 0;
}
