#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes the file at `path` through `write`, and replaces an existing file only once the new one
// is on the disk: written in full, synced and closed without an error, then renamed over the
// old one, and the folder synced. Returns the system's reason when the file could not be saved,
// the old file left as it was and no temporary file behind; an empty text on success. A link is
// followed: the file it names is replaced, not the link.
QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write);
