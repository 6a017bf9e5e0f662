#include "ui/savefile.h"

#include <QSaveFile>

QString SaveFile(const QString &path, const std::function<bool(QIODevice &)> &write)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // Flushed here and not left to commit(): Qt 6.4's commit() overlooks a failure to write
    // what was still in the buffer, and would put a cut-off file in place of the old one.
    if (!write(file) || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
