#include "calculation/linereader.h"

#include "calculation/outsidetext.h"

namespace {

constexpr std::size_t chunkSize = 1 << 16;
constexpr std::size_t bufferSize = chunkSize + longestDateLine;

} // namespace

LineReader::LineReader(Source source)
    : m_source(std::move(source)), m_buffer(std::make_unique<char[]>(bufferSize))
{
}

// Hands out the line of `length` bytes, or its first longestDateLine bytes when it is longer;
// the next line begins at `next`.
const InputLine *LineReader::handOut(std::size_t length, std::size_t next)
{
    const bool cut = length > longestDateLine;
    m_line = {std::string_view(m_buffer.get() + m_lineStart, cut ? longestDateLine : length), cut};
    m_lineStart = next;
    m_searched = next;
    return &m_line;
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
        if (m_end - m_lineStart > longestDateLine)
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

// The line has no newline within longestDateLine bytes: its first longestDateLine bytes stay at
// the front of the buffer, and the rest of it is read after them and dropped, chunk by chunk, up
// to its newline or the end of the input.
const InputLine *LineReader::skipRestOfLine()
{
    std::memmove(m_buffer.get(), m_buffer.get() + m_lineStart, longestDateLine);
    m_lineStart = 0;
    // Its length beyond what is kept no longer matters.
    constexpr std::size_t longerThanKept = longestDateLine + 1;
    for (;;) {
        m_end = longestDateLine;
        if (!read()) {
            m_endOfInput = true;
            return handOut(longerThanKept, m_end);
        }
        const char *const chunk = m_buffer.get() + longestDateLine;
        const void *const newline = std::memchr(chunk, '\n', m_end - longestDateLine);
        if (newline != nullptr) {
            const auto at =
                static_cast<std::size_t>(static_cast<const char *>(newline) - m_buffer.get());
            return handOut(longerThanKept, at + 1);
        }
    }
}

// The mark is not part of the first line: a date line after it may be as long as any other.
void LineReader::skipByteOrderMark()
{
    m_atStart = false;
    while (m_end < byteOrderMark.size() && !m_endOfInput)
        m_endOfInput = !read();
    if (std::string_view(m_buffer.get(), m_end).starts_with(byteOrderMark))
        m_lineStart = m_searched = byteOrderMark.size();
}

// Reads what fits after the bytes read so far; false at the end of the input.
bool LineReader::read()
{
    const std::size_t got = m_source(m_buffer.get() + m_end, bufferSize - m_end);
    m_end += got;
    return got > 0;
}
