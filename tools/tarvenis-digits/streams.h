#pragma once

#include "calculation/linereader.h"

#include <cstddef>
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

// Reads the descriptor for a LineReader; a failure throws StreamError with the system's reason.
LineReader::Source DescriptorSource(int descriptor, std::string name);
