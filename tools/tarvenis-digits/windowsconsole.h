#pragma once

// What a Windows process needs to read and write the bytes that the calculator reads and writes
// elsewhere: binary standard streams, UTF-8 on the console and UTF-8 arguments.

#ifdef _WIN32

#include <string>
#include <vector>

// For the life of the object: the standard streams in binary mode, so that no newline becomes
// CR LF and a Ctrl+Z byte (0x1A) is read as a character like any other instead of ending the
// input; and the console's input and output code pages set to UTF-8, put back as they were at
// the end, also when the run is ended by Ctrl+C. A standard stream that is not open makes its
// calls fail with EBADF instead of ending the process.
class WindowsConsole {
public:
    WindowsConsole();
    ~WindowsConsole();
    WindowsConsole(const WindowsConsole &) = delete;
    WindowsConsole &operator=(const WindowsConsole &) = delete;
};

// The arguments as UTF-8, from the UTF-16 that Windows hands to wmain: the ANSI code page of
// main's arguments cannot hold most characters.
std::vector<std::string> Utf8Arguments(int argc, wchar_t *argv[]);

// Whether the last failed write found the reading end of its pipe closed: Windows reports that
// as ERROR_NO_DATA (or, for a pipe it does not own, ERROR_PIPE_NOT_CONNECTED), which the C
// runtime turns into EINVAL rather than EPIPE.
bool WriteFoundPipeClosed();

#endif
