#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Plain buffered reading and writing on file descriptors, with failures reported as exceptions
// that name the stream and the system's reason.

class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OutputBuffer {
public:
    explicit OutputBuffer(int descriptor, std::string name);
    ~OutputBuffer() = default;
    OutputBuffer(const OutputBuffer &) = delete;
    OutputBuffer &operator=(const OutputBuffer &) = delete;

    // The text reaches the descriptor on Flush(), or earlier once enough has gathered.
    void Append(std::string_view text);
    void Flush();

private:
    void WriteAll(std::string_view text);

    int m_descriptor;
    std::string m_name;
    std::string m_pending;
};

// Reads text in blocks that end where a line ends, so that a block can be shared out whole.
class LineBlockReader {
public:
    explicit LineBlockReader(int descriptor, std::string name);

    // The next lines: whole lines, each with its newline, except that the last line of the input
    // may lack one. Nothing at the end of the input. The view lasts until the next call.
    std::optional<std::string_view> Next();

private:
    bool ReadMore();

    int m_descriptor;
    std::string m_name;
    std::string m_buffer;
    std::size_t m_handedOut = 0;
    bool m_endOfInput = false;
};
