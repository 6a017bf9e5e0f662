// The window's date list files: any bytes are either read, with every line that holds no date
// named in a message that hides nothing, or refused whole without a date taken; and the dates
// read, saved as a list, read back the same.

#include "calculation/outsidetext.h"
#include "ui/datelistfile.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

const QDate earliest(100, 1, 1);
const QDate latest(9999, 12, 31);

// True for well-formed UTF-8, told apart from the reader's own decoding: Qt puts a replacement
// character for every bad sequence, so only good text comes back byte for byte. The letter in
// front keeps a byte-order mark, which Qt drops at the start.
bool RoundTripsThroughQt(const QByteArray &bytes)
{
    const QByteArray text = 'x' + bytes;
    return QString::fromUtf8(text).toUtf8() == text;
}

// Messages are plain text on one line each: nothing in them may break, hide or reorder it.
void CheckMessageHidesNothing(const QString &message)
{
    for (const char32_t character : message.toUcs4()) {
        if (character != U'\n' && IsControlOrFormat(character))
            std::abort();
    }
}

void CheckSavedListReadsBack(const QList<QDate> &dates)
{
    static QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("list.txt"));
    QStringList texts;
    for (const QDate &date : dates)
        texts << date.toString(QStringLiteral("dd.MM.yyyy"));
    if (!WriteDateListFile(path, texts).isEmpty())
        std::abort();
    DateListReader reader(earliest, latest);
    reader.readFile(path);
    if (reader.dates() != dates || !reader.problems().isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    DateListReader reader(earliest, latest);
    reader.readText(bytes, QStringLiteral("Текст"));
    const bool isText = !bytes.contains('\0') && RoundTripsThroughQt(bytes);
    if (!isText && (!reader.dates().isEmpty() || reader.problems().isEmpty()))
        std::abort();
    CheckMessageHidesNothing(reader.problems());
    // A few sources at most, five lines each, each quote cut: the message stays small.
    if (reader.problems().size() > 5000)
        std::abort();
    for (const QDate &date : reader.dates()) {
        if (date < earliest || date > latest)
            std::abort();
    }
    if (!reader.dates().isEmpty())
        CheckSavedListReadsBack(reader.dates());
    return 0;
}
