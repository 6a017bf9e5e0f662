#pragma once

#include <string>

// Makes the system calls that tell whether written data reached the disk fail, as they do on a
// disk that runs out of room behind the file system (thin provisioning, a loop image, a network
// file system): the write itself succeeds, and only the sync or the close reports the error.
enum class SystemCall {
    Sync,  // fsync and fdatasync: nothing is synced
    Close, // close: the descriptor is closed, and the error reported
};

// While it lives, `call` fails with `error` on every descriptor whose file's path holds
// `pathPart`; other files are not touched.
class SystemCallFault {
public:
    SystemCallFault(SystemCall call, int error, std::string pathPart);
    ~SystemCallFault();
    SystemCallFault(const SystemCallFault &) = delete;
    SystemCallFault &operator=(const SystemCallFault &) = delete;
};
