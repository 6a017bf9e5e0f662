#include "platform/regularfile.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include "platform/windowserror.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

namespace {

// The program's bytes for a path are QFile::encodeName's; Windows names files in UTF-16.
std::wstring WidePath(const QByteArray &path)
{
    return QDir::toNativeSeparators(QFile::decodeName(path)).toStdWString();
}

bool Attributes(const QByteArray &path, WIN32_FILE_ATTRIBUTE_DATA &attributes)
{
    return GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &attributes);
}

} // namespace

RegularFileOpening OpenRegularFile(const QByteArray &path, QFile &file, QString &reason)
{
    // Others may go on reading, writing, renaming and deleting the file, as with a POSIX open.
    // A folder opens only with backup semantics, so that it can be told from a failure.
    const HANDLE handle = CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        reason = WindowsErrorText(GetLastError());
        return RegularFileOpening::Failed;
    }
    // A pipe or a device (CON, COM1) is not a disk file.
    BY_HANDLE_FILE_INFORMATION information{};
    const bool onDisk = GetFileType(handle) == FILE_TYPE_DISK;
    if (!onDisk || !GetFileInformationByHandle(handle, &information)) {
        const DWORD error = onDisk ? GetLastError() : ERROR_SUCCESS;
        CloseHandle(handle);
        if (error != ERROR_SUCCESS) {
            reason = WindowsErrorText(error);
            return RegularFileOpening::Failed;
        }
        return RegularFileOpening::NotRegularFile;
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        CloseHandle(handle);
        return RegularFileOpening::Folder;
    }
    // Qt reads a C runtime descriptor with the C runtime that this program shares with it. In
    // binary mode: text mode would end the file at a Ctrl+Z and take the CR out of CRLF, where
    // every byte is the reader's, as the calculator reads them.
    const int descriptor =
        _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        reason = WindowsErrorText(ERROR_TOO_MANY_OPEN_FILES);
        return RegularFileOpening::Failed;
    }
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        _close(descriptor);
        return RegularFileOpening::Failed;
    }
    return RegularFileOpening::Opened;
}

bool PathExists(const QByteArray &path)
{
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    return Attributes(path, attributes);
}

qint64 RegularFileSize(const QByteArray &path)
{
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (!Attributes(path, attributes) || (attributes.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return 0;
    return static_cast<qint64>((quint64{attributes.nFileSizeHigh} << 32) | attributes.nFileSizeLow);
}

#else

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

#endif
