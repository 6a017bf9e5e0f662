#include "tarvenis-digits/streams.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr std::size_t chunkSize = 1 << 16;
// Large enough that handing a block to a worker thread costs little beside computing it, small
// enough that the records of one block (the longest format writes some 50 bytes for each input
// byte) stay a few megabytes.
constexpr std::size_t blockSize = 2 * chunkSize;

[[noreturn]] void ThrowSystemError(const std::string &action, const std::string &name)
{
    throw StreamError("cannot " + action + " " + name + ": " + std::strerror(errno));
}

} // namespace

OutputBuffer::OutputBuffer(int descriptor, std::string name)
    : m_descriptor(descriptor), m_name(std::move(name))
{
    m_pending.reserve(chunkSize);
}

void OutputBuffer::Append(std::string_view text)
{
    if (m_pending.size() + text.size() < chunkSize) {
        m_pending += text;
        return;
    }
    Flush();
    WriteAll(text); // a large text goes out as it is, without a copy
}

void OutputBuffer::Flush()
{
    WriteAll(m_pending);
    m_pending.clear();
}

void OutputBuffer::WriteAll(std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(m_descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            ThrowSystemError("write", m_name);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

LineBlockReader::LineBlockReader(int descriptor, std::string name)
    : m_descriptor(descriptor), m_name(std::move(name))
{
}

std::optional<std::string_view> LineBlockReader::Next()
{
    m_buffer.erase(0, m_handedOut);
    m_handedOut = 0;
    while (!m_endOfInput && m_buffer.size() < blockSize)
        m_endOfInput = !ReadMore();
    for (;;) {
        if (m_endOfInput) {
            if (m_buffer.empty())
                return std::nullopt;
            m_handedOut = m_buffer.size();
            return m_buffer;
        }
        const auto lastNewline = m_buffer.rfind('\n');
        if (lastNewline != std::string::npos) {
            m_handedOut = lastNewline + 1;
            return std::string_view(m_buffer.data(), m_handedOut);
        }
        m_endOfInput = !ReadMore(); // a line longer than a block
    }
}

// Appends one chunk of input; false at the end of the input.
bool LineBlockReader::ReadMore()
{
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
