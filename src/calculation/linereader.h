#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

// Lists of dates are read line by line here, by the window and by the calculator alike, so that
// both agree on the byte-order mark (skipped at the very start, before a line's length counts),
// on the longest line (longestDateLine: of a longer line only its start is kept, to quote it)
// and on line ends (a newline; the carriage return of a CRLF line is a blank to the date reader).
// The buffer has a fixed size: memory does not grow with the input, however long its lines are.

// One line of input without its newline.
struct InputLine {
    std::string_view text;
    bool cut = false; // the line went on beyond `text`
};

class LineReader {
public:
    // Reads at most `size` bytes into `buffer` and returns how many; 0 at the end of the input.
    // A source that fails says so by an exception, which next() passes on.
    using Source = std::function<std::size_t(char *buffer, std::size_t size)>;

    explicit LineReader(Source source);

    // The next line, null at the end of the input. The last line may lack its newline. A line
    // longer than longestDateLine comes back cut to that length; the rest of it is read and
    // dropped. The line lasts until the next call.
    const InputLine *next()
    {
        if (m_atStart)
            skipByteOrderMark();
        // Most lines are in the buffer whole; the others need reading.
        if (const char *const newline = findNewline())
            return handOutUpTo(newline);
        return readOn();
    }

private:
    // The first newline in the bytes not searched yet, or null: a long line is searched once, not
    // once per read.
    const char *findNewline() const
    {
        return static_cast<const char *>(
            std::memchr(m_buffer.get() + m_searched, '\n', m_end - m_searched));
    }

    // Hands out the line that ends at `newline`.
    const InputLine *handOutUpTo(const char *newline)
    {
        const auto at = static_cast<std::size_t>(newline - m_buffer.get());
        return handOut(at - m_lineStart, at + 1);
    }

    const InputLine *handOut(std::size_t length, std::size_t next);
    const InputLine *readOn();
    const InputLine *skipRestOfLine();
    void skipByteOrderMark();
    bool read();

    Source m_source;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_lineStart = 0; // where the next line begins
    std::size_t m_searched = 0;  // bytes of the buffer known to hold no newline of that line
    std::size_t m_end = 0;       // end of the bytes read
    bool m_endOfInput = false;
    bool m_atStart = true;
    InputLine m_line; // the line handed out last
};
