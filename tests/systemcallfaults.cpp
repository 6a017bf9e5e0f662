// The test executable's own fsync, fdatasync and close stand in front of the C library's, for
// the program's code and Qt's alike; they pass every call on unless a fault is set for its file.

#include "systemcallfaults.h"

#include <cerrno>
#include <dlfcn.h>
#include <optional>
#include <unistd.h>

namespace {

struct Fault {
    SystemCall call;
    int error;
    std::string pathPart;
};

std::optional<Fault> g_fault;

std::string PathOf(int descriptor)
{
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    char path[4096];
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

bool Fails(SystemCall call, int descriptor)
{
    return g_fault && g_fault->call == call &&
           PathOf(descriptor).find(g_fault->pathPart) != std::string::npos;
}

template <typename Function> Function Next(const char *name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

SystemCallFault::SystemCallFault(SystemCall call, int error, std::string pathPart)
{
    g_fault = Fault{call, error, std::move(pathPart)};
}

SystemCallFault::~SystemCallFault()
{
    g_fault.reset();
}

extern "C" {

int fsync(int descriptor)
{
    if (Fails(SystemCall::Sync, descriptor)) {
        errno = g_fault->error;
        return -1;
    }
    static const auto next = Next<int (*)(int)>("fsync");
    return next(descriptor);
}

int fdatasync(int descriptor)
{
    if (Fails(SystemCall::Sync, descriptor)) {
        errno = g_fault->error;
        return -1;
    }
    static const auto next = Next<int (*)(int)>("fdatasync");
    return next(descriptor);
}

// The descriptor is closed all the same, as a network file system does when it reports a
// write that failed on the server.
int close(int descriptor)
{
    const bool fails = Fails(SystemCall::Close, descriptor);
    static const auto next = Next<int (*)(int)>("close");
    const int result = next(descriptor);
    if (!fails)
        return result;
    errno = g_fault->error;
    return -1;
}

} // extern "C"
