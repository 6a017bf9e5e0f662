#include "ui/savefile.h"

#include <QBuffer>
#include <QSaveFile>

namespace {

// Writes all of `bytes`. A disk that fills part-way makes the system write less than asked
// without an error, and Qt passes on only the short count; writing on from there brings the
// system's reason (no space, file too large) instead of none.
bool WriteAll(QSaveFile &file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

} // namespace

QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    // Made in memory first, so that what reaches the disk goes through WriteAll alone.
    QBuffer content;
    content.open(QIODevice::WriteOnly);
    if (!write(content))
        return content.errorString();
    QSaveFile file(path);
    // Unbuffered: each write reaches the system, and its failure is seen at once.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (!WriteAll(file, content.data())) {
        QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
