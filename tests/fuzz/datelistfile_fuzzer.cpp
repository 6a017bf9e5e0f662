// The window's date list files: any bytes are read line by line, each date once, with the lines
// that hold no date named in a message that hides nothing, as a plain split of the bytes into
// lines says; and the dates read, saved as a list, read back the same.

#include "calculation/datetext.h"
#include "calculation/outsidetext.h"
#include "ui/datelistfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

const QDate earliest(100, 1, 1);
const QDate latest(9999, 12, 31);

// The dates of `bytes` and whether a line holds none, by splitting the whole text at once: the
// reader, which reads through a buffer of fixed size, must agree.
struct SplitLines {
    QList<QDate> dates;
    bool hasBadLine = false;
};

SplitLines SplitIntoLines(const QByteArray &bytes)
{
    SplitLines split;
    std::string_view rest(bytes.data(), static_cast<std::size_t>(bytes.size()));
    if (rest.starts_with(byteOrderMark))
        rest.remove_prefix(byteOrderMark.size());
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(rest.size(), line.size() + 1));
        const std::string_view trimmed = TrimBlanks(line);
        const std::optional<CalendarDate> date =
            line.size() > longestDateLine ? std::nullopt : ParseDate(trimmed);
        const QDate day = date ? QDate(date->year, date->month, date->day) : QDate();
        if (day.isValid() && day >= earliest && day <= latest) {
            if (!split.dates.contains(day))
                split.dates << day;
        } else if (!trimmed.empty() || line.size() > longestDateLine) {
            split.hasBadLine = true;
        }
    }
    return split;
}

// Messages are plain text on one line each: nothing in them may break, hide or reorder it.
void CheckMessageHidesNothing(const QString &message)
{
    for (const char32_t character : message.toUcs4()) {
        if (character != U'\n' && HidesText(character))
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
    reader.readFile(QFile::encodeName(path));
    if (reader.dates() != dates || !reader.problems().isEmpty())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    DateListReader reader(earliest, latest);
    reader.readText(bytes, QStringLiteral("Текст"));
    const SplitLines split = SplitIntoLines(bytes);
    if (reader.dates() != split.dates || reader.problems().isEmpty() == split.hasBadLine)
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
