#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes the file at `path` through `write`; an existing file is replaced only once the new one
// is written in full. Returns the system's reason when the file could not be written, or an
// empty text.
QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write);
