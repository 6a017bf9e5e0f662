#pragma once

#include "calculation/outsidetext.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// Plain buffered reading and writing on file descriptors, with failures reported as exceptions
// that name the stream and the system's reason.

class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reader of the output has gone (a closed pipe): nothing more can be written, and there is
// no one to tell.
class OutputClosed : public StreamError {
public:
    using StreamError::StreamError;
};

class OutputBuffer {
public:
    explicit OutputBuffer(int descriptor, std::string name);
    ~OutputBuffer() = default;
    OutputBuffer(const OutputBuffer &) = delete;
    OutputBuffer &operator=(const OutputBuffer &) = delete;

    // The text reaches the descriptor on flush(), or earlier once enough has gathered.
    void append(std::string_view text);
    void flush();

private:
    void writeAll(std::string_view text);

    int m_descriptor;
    std::string m_name;
    std::string m_pending;
};

// One line of input without its newline.
struct InputLine {
    std::string_view text;
    bool cut = false; // the line went on beyond `text`
};

// Reads text line by line through a buffer of fixed size: memory does not grow with the input,
// however long its lines are. A UTF-8 byte-order mark at the very start is skipped.
class LineReader {
public:
    // The longest line that can hold a date; of a longer line only this much is kept, to quote
    // it in a message.
    static constexpr std::size_t keptLineLength = longestDateLine;

    explicit LineReader(int descriptor, std::string name);

    // The next line, null at the end of the input. The last line may lack its newline. A line
    // longer than keptLineLength comes back cut to that length; the rest of it is read and
    // dropped. The line lasts until the next call.
    const InputLine *next()
    {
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

    // Hands out the line of `length` bytes, or its first keptLineLength bytes when it is longer;
    // the next line begins at `next`.
    const InputLine *handOut(std::size_t length, std::size_t next)
    {
        const bool cut = length > keptLineLength;
        std::string_view text(m_buffer.get() + m_lineStart, cut ? keptLineLength : length);
        if (m_atStart)
            text = WithoutByteOrderMark(text);
        m_atStart = false;
        m_lineStart = next;
        m_searched = next;
        m_line = {text, cut};
        return &m_line;
    }

    const InputLine *readOn();
    const InputLine *skipRestOfLine();
    bool read();

    int m_descriptor;
    std::string m_name;
    std::unique_ptr<char[]> m_buffer;
    std::size_t m_lineStart = 0; // where the next line begins
    std::size_t m_searched = 0;  // bytes of the buffer known to hold no newline of that line
    std::size_t m_end = 0;       // end of the bytes read
    bool m_endOfInput = false;
    bool m_atStart = true;
    InputLine m_line; // the line handed out last
};
