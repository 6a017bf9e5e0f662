#include "tarvenis-digits/streams.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#ifdef _WIN32
#include "tarvenis-digits/windowsconsole.h"
#endif

namespace {

constexpr std::size_t chunkSize = 1 << 16;
constexpr std::size_t readerBufferSize = chunkSize + LineReader::keptLineLength;

bool ReaderHasGone()
{
#ifdef _WIN32
    return errno == EPIPE || WriteFoundPipeClosed();
#else
    return errno == EPIPE;
#endif
}

[[noreturn]] void ThrowSystemError(const std::string &action, const std::string &name)
{
    if (ReaderHasGone())
        throw OutputClosed("cannot " + action + " " + name + ": " + std::strerror(errno));
    throw StreamError("cannot " + action + " " + name + ": " + std::strerror(errno));
}

} // namespace

OutputBuffer::OutputBuffer(int descriptor, std::string name)
    : m_descriptor(descriptor), m_name(std::move(name))
{
    m_pending.reserve(chunkSize);
}

void OutputBuffer::append(std::string_view text)
{
    if (m_pending.size() + text.size() < chunkSize) {
        m_pending += text;
        return;
    }
    flush();
    writeAll(text); // a large text goes out as it is, without a copy
}

void OutputBuffer::flush()
{
    // Emptied also when the write fails, so that no text is written twice.
    try {
        writeAll(m_pending);
    } catch (const StreamError &) {
        m_pending.clear();
        throw;
    }
    m_pending.clear();
}

void OutputBuffer::writeAll(std::string_view text)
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

LineReader::LineReader(int descriptor, std::string name)
    : m_descriptor(descriptor), m_name(std::move(name)),
      m_buffer(std::make_unique<char[]>(readerBufferSize))
{
}

// Reads on until the buffer holds the end of the line that begins at m_lineStart, or the input
// ends.
const InputLine *LineReader::readOn()
{
    for (;;) {
        m_searched = m_end;
        if (m_endOfInput) {
            if (m_lineStart == m_end)
                return nullptr;
            return handOut(m_end - m_lineStart, m_end);
        }
        if (m_end - m_lineStart > keptLineLength)
            return skipRestOfLine();
        // The start of the line moves to the front, leaving room for a whole chunk after it.
        std::memmove(m_buffer.get(), m_buffer.get() + m_lineStart, m_end - m_lineStart);
        m_end -= m_lineStart;
        m_searched -= m_lineStart;
        m_lineStart = 0;
        m_endOfInput = !read();
        if (const char *const newline = findNewline())
            return handOutUpTo(newline);
    }
}

// The line has no newline within keptLineLength bytes: its first keptLineLength bytes stay at
// the front of the buffer, and the rest of it is read after them and dropped, chunk by chunk, up
// to its newline or the end of the input.
const InputLine *LineReader::skipRestOfLine()
{
    std::memmove(m_buffer.get(), m_buffer.get() + m_lineStart, keptLineLength);
    m_lineStart = 0;
    // Its length beyond what is kept no longer matters.
    constexpr std::size_t longerThanKept = keptLineLength + 1;
    for (;;) {
        m_end = keptLineLength;
        if (!read()) {
            m_endOfInput = true;
            return handOut(longerThanKept, m_end);
        }
        const char *const chunk = m_buffer.get() + keptLineLength;
        const void *const newline = std::memchr(chunk, '\n', m_end - keptLineLength);
        if (newline != nullptr) {
            const auto at =
                static_cast<std::size_t>(static_cast<const char *>(newline) - m_buffer.get());
            return handOut(longerThanKept, at + 1);
        }
    }
}

// Reads what fits after the bytes read so far; false at the end of the input.
bool LineReader::read()
{
    ssize_t got;
    do {
        got = ::read(m_descriptor, m_buffer.get() + m_end, readerBufferSize - m_end);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        ThrowSystemError("read", m_name);
    m_end += static_cast<std::size_t>(got);
    return got > 0;
}
