#pragma once

#include <QString>

class QFile;

enum class RegularFileOpening { Opened, Folder, NotRegularFile, Failed };

// Opens `path` for reading when it is a regular file, with `file` left open on it. The open
// does not wait, and the kind of file is asked of the opened descriptor, not of the path: a
// named pipe or a device swapped in for the file at any moment cannot hold the program. On
// Failed, `reason` holds the system's reason.
RegularFileOpening OpenRegularFile(const QString &path, QFile &file, QString &reason);
