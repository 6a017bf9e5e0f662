#include "platform/savefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include "platform/windowserror.h"

#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// QSaveFile is not used: Qt 6.4's commit() ignores a failed sync and a failed close and renames
// the new file over the old one all the same, so that a list that never reached the disk would
// be reported as saved and lost at the next mount.

namespace {

// The system's reason for the error number `error` (a Windows error code on Windows), without
// the path that Qt's own file reasons carry.
QString Reason(unsigned long error)
{
#ifdef Q_OS_WIN
    return WindowsErrorText(error);
#else
    return qt_error_string(static_cast<int>(error));
#endif
}

// The file a save to `path` replaces: the one a link names, through a chain of links, so that
// the link itself stays.
QString SaveTarget(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

#ifdef Q_OS_WIN

// Makes a new file beside `target`, with a name no other file has; returns its handle, or
// INVALID_HANDLE_VALUE with the last error set. It takes the folder's default permissions.
HANDLE CreateTemporary(const QString &target, std::wstring &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QDir::toNativeSeparators(target + QLatin1Char('.') +
                                        QString::number(QRandomGenerator::global()->generate(), 36))
                   .toStdWString();
        const HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return handle;
    }
    return INVALID_HANDLE_VALUE;
}

// Writes all of `bytes`; returns 0 or the error code.
DWORD WriteAll(HANDLE handle, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const auto chunk = static_cast<DWORD>(std::min<qsizetype>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr))
            return GetLastError();
        if (written == 0)
            return ERROR_WRITE_FAULT;
        bytes = bytes.sliced(written);
    }
    return 0;
}

// Writes `bytes` into the file at `handle` and makes sure that they reached the disk: a full
// network share reports it only when the file is flushed or closed. The handle is closed in any
// case. Returns 0 or the error code.
DWORD WriteDurably(HANDLE handle, QByteArrayView bytes)
{
    DWORD error = WriteAll(handle, bytes);
    if (error == 0 && !FlushFileBuffers(handle))
        error = GetLastError();
    if (!CloseHandle(handle) && error == 0)
        error = GetLastError();
    return error;
}

// Returns 0 or the error code. The move returns once the new name is on the disk too.
DWORD ReplaceFile(const QString &path, QByteArrayView bytes)
{
    const QString target = SaveTarget(path);
    std::wstring temporary;
    const HANDLE handle = CreateTemporary(target, temporary);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError();
    DWORD error = WriteDurably(handle, bytes);
    if (error == 0 &&
        !MoveFileExW(temporary.c_str(), QDir::toNativeSeparators(target).toStdWString().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (error != 0)
        DeleteFileW(temporary.c_str());
    return error;
}

#else

// Makes a new file beside `target`, with a name no other file has; returns its descriptor, or
// -1 with errno set.
int CreateTemporary(const QByteArray &target, QByteArray &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // 0666 less the umask, as any new file; a replaced file's permissions follow below.
        const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                      S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    return -1;
}

// Writes all of `bytes`. A disk that fills part-way makes the system write less than asked
// without an error; writing on from there brings the system's reason (no space, file too large).
bool WriteAll(int descriptor, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

// Writes `bytes` into the file at `descriptor` and makes sure that they reached the disk: a full
// thin-provisioned or network disk reports it only when the file is synced or closed. The
// descriptor is closed in any case. Returns 0 or the error number.
int WriteDurably(int descriptor, QByteArrayView bytes, mode_t mode)
{
    int error = 0;
    if (mode != 0 && ::fchmod(descriptor, mode) != 0)
        error = errno;
    else if (!WriteAll(descriptor, bytes) || ::fsync(descriptor) != 0)
        error = errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    return error;
}

// Makes the rename in `folder` last. Returns 0 or the error number; a file system that cannot
// sync a folder (EINVAL) keeps its names by other means.
int SyncFolder(const QByteArray &folder)
{
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    int error = ::fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    return error;
}

// Returns 0 or the error number.
int ReplaceFile(const QString &path, QByteArrayView bytes)
{
    const QString target = SaveTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing {};
    const mode_t mode =
        ::stat(targetName.constData(), &existing) == 0 ? existing.st_mode & 07777 : 0;
    QByteArray temporary;
    const int descriptor = CreateTemporary(targetName, temporary);
    if (descriptor < 0)
        return errno;
    int error = WriteDurably(descriptor, bytes, mode);
    if (error == 0 && ::rename(temporary.constData(), targetName.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return error;
    }
    return SyncFolder(QFile::encodeName(QFileInfo(target).absolutePath()));
}

#endif

} // namespace

QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
#ifndef Q_OS_WIN
    // A name decoded with a stand-in for bytes that are not UTF-8 would be saved under another
    // name than the one chosen. Windows names files in UTF-16 itself, with nothing to decode.
    if (path.contains(QChar::ReplacementCharacter))
        return QStringLiteral("имя файла не в кодировке UTF-8");
#endif
    // Made in memory first, so that what reaches the disk goes through one checked path.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!write(content))
        return content.errorString();
    if (const auto error = ReplaceFile(path, content.data()); error != 0)
        return Reason(error);
    return {};
}
