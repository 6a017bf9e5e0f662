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

    // Text appended here reaches the descriptor on Flush(), or earlier once enough has gathered.
    std::string &pending() { return m_pending; }
    void FlushIfFull();
    void Flush();

private:
    int m_descriptor;
    std::string m_name;
    std::string m_pending;
};

class LineReader {
public:
    explicit LineReader(int descriptor, std::string name);

    // The next line without its newline; nothing at the end of the input. A last line without
    // a newline still counts. The view lasts until the next call.
    std::optional<std::string_view> Next();

private:
    bool ReadMore();

    int m_descriptor;
    std::string m_name;
    std::string m_buffer;
    std::size_t m_lineStart = 0;
    bool m_endOfInput = false;
};
