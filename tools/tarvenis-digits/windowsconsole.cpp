#include "tarvenis-digits/windowsconsole.h"

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>

namespace {

// The code pages found at the start; 0 when there is no console.
UINT savedInputCodePage = 0;
UINT savedOutputCodePage = 0;

void RestoreCodePages()
{
    if (savedInputCodePage != 0)
        SetConsoleCP(savedInputCodePage);
    if (savedOutputCodePage != 0)
        SetConsoleOutputCP(savedOutputCodePage);
}

// The C runtime's checks of a closed or unopened descriptor (no standard input at all) end the
// process by default; without that, the call fails with EBADF, which the program reports as
// it does elsewhere.
void IgnoreInvalidParameter(const wchar_t *, const wchar_t *, const wchar_t *, unsigned int,
                            uintptr_t)
{
}

BOOL WINAPI RestoreOnInterrupt(DWORD)
{
    RestoreCodePages();
    return FALSE; // the default handler ends the process, as it would have
}

std::string Utf8FromWide(const wchar_t *text)
{
    // An unpaired surrogate becomes U+FFFD, which the date reader refuses like any other letter.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.pop_back(); // the terminating NUL
    return utf8;
}

} // namespace

WindowsConsole::WindowsConsole()
{
    _set_invalid_parameter_handler(IgnoreInvalidParameter);
    for (const int descriptor : {0, 1, 2})
        _setmode(descriptor, _O_BINARY);
    savedInputCodePage = GetConsoleCP();
    savedOutputCodePage = GetConsoleOutputCP();
    if (savedInputCodePage != 0 || savedOutputCodePage != 0) {
        SetConsoleCtrlHandler(RestoreOnInterrupt, TRUE);
        SetConsoleCP(CP_UTF8);
        SetConsoleOutputCP(CP_UTF8);
    }
}

WindowsConsole::~WindowsConsole()
{
    RestoreCodePages();
    SetConsoleCtrlHandler(RestoreOnInterrupt, FALSE);
}

std::vector<std::string> Utf8Arguments(int argc, wchar_t *argv[])
{
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i)
        arguments.push_back(Utf8FromWide(argv[i]));
    return arguments;
}

bool WriteFoundPipeClosed()
{
    return _doserrno == ERROR_NO_DATA || _doserrno == ERROR_BROKEN_PIPE ||
           _doserrno == ERROR_PIPE_NOT_CONNECTED;
}
