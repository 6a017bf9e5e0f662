/*
 * Moves bytes between descriptors and the program: output gathers in memory and leaves in large
 * writes, while input is read on demand through a callable. Both directions repeat a call that a
 * signal interrupted and turn other failures into exceptions. Destroying a buffer writes nothing,
 * so the last append needs a flush() after it.
 */
#include "tarvenis-digits/streams.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#ifdef _WIN32
#include "tarvenis-digits/windowsconsole.h"
#endif

namespace {

constexpr std::size_t chunkSize = 1 << 16;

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
    // With 65000 bytes pending, 535 more are still gathered; 536 would make 65536, so both parts
    // are written now.
    if (m_pending.size() + text.size() < chunkSize) {
        m_pending += text;
        return;
    }
    // Earlier text must go first to keep the order.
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
        // A write may accept only part of the text; the loop goes on with the rest.
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

LineReader::Source DescriptorSource(int descriptor, std::string name)
{
    return [descriptor, name = std::move(name)](char *buffer, std::size_t size) {
        ssize_t got;
        do {
            got = ::read(descriptor, buffer, size);
        } while (got < 0 && errno == EINTR);
        if (got < 0)
            ThrowSystemError("read", name);
        // At the end of input this is 0.
        return static_cast<std::size_t>(got);
    };
}
