#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Files named by the system's bytes for their path, so that a name that is not UTF-8 still
// names its file. On Windows, which names files in UTF-16, the bytes are QFile::encodeName's.

enum class RegularFileOpening { Opened, Folder, NotRegularFile, Failed };

// Opens `path` for reading when it is a regular file, with `file` left open on it. The open
// does not wait, and the kind of file is asked of the opened descriptor, not of the path: a
// named pipe or a device swapped in for the file at any moment cannot hold the program. On
// Failed, `reason` holds the system's reason.
RegularFileOpening OpenRegularFile(const QByteArray &path, QFile &file, QString &reason);

// Whether anything, a file, a folder or another kind, is at `path`.
bool PathExists(const QByteArray &path);

// The size in bytes of the regular file at `path`; 0 for anything else.
qint64 RegularFileSize(const QByteArray &path);
