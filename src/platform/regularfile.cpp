#include "platform/regularfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFileOpening OpenRegularFile(const QByteArray &path, QFile &file, QString &reason)
{
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        reason = qt_error_string(errno);
        return RegularFileOpening::Failed;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        reason = qt_error_string(errno);
        ::close(descriptor);
        return RegularFileOpening::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return S_ISDIR(status.st_mode) ? RegularFileOpening::Folder
                                       : RegularFileOpening::NotRegularFile;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(descriptor);
        return RegularFileOpening::Failed;
    }
    return RegularFileOpening::Opened;
}

bool PathExists(const QByteArray &path)
{
    struct stat status {};
    return ::stat(path.constData(), &status) == 0;
}

qint64 RegularFileSize(const QByteArray &path)
{
    struct stat status {};
    if (::stat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return 0;
    return status.st_size;
}
