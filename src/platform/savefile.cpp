#include "platform/savefile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// QSaveFile is not used: Qt 6.4's commit() ignores a failed sync and a failed close and renames
// the new file over the old one all the same, so that a list that never reached the disk would
// be reported as saved and lost at the next mount.

namespace {

// The system's reason for the error number `error`, without the path that Qt's own file
// reasons carry.
QString Reason(int error)
{
    return qt_error_string(error);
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

} // namespace

QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    // A name decoded with a stand-in for bytes that are not UTF-8 would be saved under another
    // name than the one chosen.
    if (path.contains(QChar::ReplacementCharacter))
        return QStringLiteral("имя файла не в кодировке UTF-8");
    // Made in memory first, so that what reaches the disk goes through one checked path.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!write(content))
        return content.errorString();
    if (const int error = ReplaceFile(path, content.data()); error != 0)
        return Reason(error);
    return {};
}
