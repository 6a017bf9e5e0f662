/*
 * Collects dates from files, texts and arguments into one list without repeats, and writes such a
 * list back to a file. Files and texts go through readLines, which pulls bytes from a callback,
 * while an argument that is itself a date goes straight to take, the one gate for range and
 * repeats. The callback of readFile stops a reading by throwing, and readFile then either takes
 * back that file's dates or marks the whole reading as cancelled. Complaints gather in m_problems,
 * one paragraph for each, until problems() joins them for display.
 */
#include "ui/datelistfile.h"

#include "calculation/datetext.h"
#include "calculation/linereader.h"
#include "platform/regularfile.h"
#include "platform/savefile.h"
#include "ui/quoted.h"

#include <QFile>

#include <cstring>
#include <new>

namespace {

// Far beyond any list typed by hand; a larger file is taken for something else.
constexpr qint64 megabyte = qint64{1024} * 1024;
// Keep this a whole number of megabytes: TooLarge() divides it back for the message, and the
// division drops any remainder.
constexpr qint64 maxFileBytes = 4 * megabyte;
constexpr int maxLinesShown = 5;
// Sources named in one message: a start with hundreds of bad arguments still fits the screen.
constexpr int maxSourcesShown = 3;

// Why a file could not be read to its end: what was read of it does not count.
struct ReadFailure {
    // Completes the sentence that refuse builds in readFile, so it starts in lower case and has no
    // full stop.
    QString reason;
};

// The user cancelled the reading.
struct ReadCancelled {};

std::optional<QDate> AsQDate(const std::optional<CalendarDate> &date)
{
    if (!date)
        return std::nullopt;
    return QDate(date->year, date->month, date->day);
}

// The view copies nothing: it holds only while `bytes` lives unchanged.
std::string_view View(const QByteArray &bytes)
{
    return std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

QString TooLarge()
{
    // A no-break space: the number and its unit stay on one line.
    return QStringLiteral("больше %1\u00A0МБ").arg(maxFileBytes / megabyte);
}

} // namespace

DateListReader::DateListReader(const QDate &earliest, const QDate &latest, Progress progress)
    : m_earliest(earliest), m_latest(latest), m_progress(std::move(progress))
{
}

// False means only that the date is out of range. A repeat returns true without being added again,
// so callers do not report it as a bad line.
bool DateListReader::take(const QDate &date)
{
    if (date < m_earliest || date > m_latest)
        return false;
    // Sized at the first date in range, one flag for each day with both ends counted: 1 to 31
    // January needs 30 + 1 = 31 flags, numbered 0 to 30. The range check above keeps the index
    // below within them.
    if (m_seen.empty())
        m_seen.resize(
            static_cast<std::size_t>(m_latest.toJulianDay() - m_earliest.toJulianDay() + 1));
    const auto day = static_cast<std::size_t>(date.toJulianDay() - m_earliest.toJulianDay());
    if (!m_seen[day]) {
        m_seen[day] = true;
        m_dates << date;
    }
    return true;
}

// Forgets the dates read from `first` on, as if they had never been read.
void DateListReader::dropDatesFrom(qsizetype first)
{
    // The flags are found through the dates, so they are cleared before the list is cut. A flag
    // left set would make a later file's copy of that day look like a repeat, and the day would be
    // lost.
    for (qsizetype i = first; i < m_dates.size(); ++i)
        m_seen[static_cast<std::size_t>(m_dates[i].toJulianDay() - m_earliest.toJulianDay())] =
            false;
    m_dates.resize(first);
    // Shortening the list keeps its capacity; this gives the spare memory back.
    m_dates.squeeze();
}

void DateListReader::readFile(const QByteArray &path)
{
    // Cancelling holds for the rest of the reader's life, so the files left in a batch are not
    // even opened.
    if (m_cancelled)
        return;
    const auto refuse = [this, &path](const QString &reason) {
        m_problems
            << QStringLiteral("Не удалось открыть файл %1: %2.").arg(QuotedPath(path), reason);
    };
    QFile file;
    QString reason;
    switch (OpenRegularFile(path, file, reason)) {
    case RegularFileOpening::Folder:
        return refuse(QStringLiteral("это папка"));
    case RegularFileOpening::NotRegularFile:
        return refuse(QStringLiteral("это не обычный файл"));
    case RegularFileOpening::Failed:
        return refuse(reason);
    case RegularFileOpening::Opened:
        break;
    }
    // Dates from this position on are this file's own, and a failure takes back just these.
    const qsizetype first = m_dates.size();
    qint64 fileBytes = 0;
    // Two counts are kept: fileBytes holds this file to the limit, while m_bytesRead runs on over
    // all files for the progress. The limit is checked on bytes actually read, so a file that
    // grows meanwhile is caught too; exactly 4194304 bytes still pass, one more does not.
    const auto source = [this, &file, &fileBytes](char *buffer, std::size_t size) {
        const qint64 got = file.read(buffer, static_cast<qint64>(size));
        if (got < 0)
            throw ReadFailure{file.errorString()};
        fileBytes += got;
        if (fileBytes > maxFileBytes)
            throw ReadFailure{QStringLiteral("файл %1").arg(TooLarge())};
        m_bytesRead += got;
        if (m_progress && !m_progress(m_bytesRead))
            throw ReadCancelled{};
        return static_cast<std::size_t>(got);
    };
    try {
        // An exception from the callback leaves readLines before it adds its note on rejected
        // lines, so a failed file gets one paragraph, not two.
        readLines(source, QStringLiteral("Файл %1").arg(QuotedPath(path)));
    } catch (const ReadFailure &failure) {
        dropDatesFrom(first);
        refuse(failure.reason);
    } catch (const ReadCancelled &) {
        // Nothing is taken back here: the caller has to ask cancelled() before using dates().
        m_cancelled = true;
    } catch (const std::bad_alloc &) {
        dropDatesFrom(first);
        refuse(QStringLiteral("не хватило памяти"));
    }
}

void DateListReader::readText(const QByteArray &text, const QString &source)
{
    if (text.size() > maxFileBytes) {
        m_problems << QStringLiteral("%1: текст %2.").arg(source, TooLarge());
        return;
    }
    std::string_view rest = View(text);
    // `rest` is held by reference, so its position lasts from call to call. With a buffer of 4, a
    // text of 10 bytes is handed out as 4, 4 and 2, and then 0 for the end.
    readLines(
        [&rest](char *buffer, std::size_t size) {
            const std::size_t count = std::min(size, rest.size());
            std::memcpy(buffer, rest.data(), count);
            rest.remove_prefix(count);
            return count;
        },
        source);
}

void DateListReader::readArguments(const QList<QByteArray> &arguments)
{
    bool optionsEnded = false;
    for (const QByteArray &argument : arguments) {
        if (!optionsEnded && argument == "--") {
            // Only the first "--" is swallowed. In "-x -- -x" the first "-x" is reported and the
            // last is tried as a date or path; a lone "-" is tried that way too.
            optionsEnded = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.startsWith('-')) {
            m_problems << QStringLiteral("%1 — неизвестный параметр; файл, имя которого "
                                         "начинается с «-», называют после «--».")
                              .arg(Quoted(View(argument)));
        } else {
            readArgument(argument);
        }
    }
}

void DateListReader::readArgument(const QByteArray &argument)
{
    // The date reading comes first, so a file whose name reads as a date in range is not opened. A
    // date out of range falls through and is tried as a path.
    if (const std::optional<QDate> date = AsQDate(ReadDateText(View(argument)));
        date && take(*date))
        return;
    if (!PathExists(argument)) {
        m_problems
            << QStringLiteral("%1 — не допустимая дата и не файл.").arg(QuotedPath(argument));
        return;
    }
    readFile(argument);
}

void DateListReader::readLines(const LineReader::Source &source, const QString &sourceName)
{
    LineReader reader(source);
    QStringList rejected;
    qint64 rejectedCount = 0;
    qint64 number = 0;
    while (const InputLine *line = reader.next()) {
        // Counted before any line is skipped, so empty lines keep their place in the numbering.
        ++number;
        const std::string_view trimmed = TrimBlanks(line->text);
        // A cut line is never skipped as empty nor read as a date, since what is left of it is not
        // the whole line; it is always rejected.
        if (trimmed.empty() && !line->cut)
            continue;
        if (const std::optional<QDate> date =
                line->cut ? std::nullopt : AsQDate(ParseDate(trimmed));
            date && take(*date))
            continue;
        // The count goes on after the samples stop: 7 bad lines give 5 samples, the "…" and the
        // number 7.
        if (++rejectedCount <= maxLinesShown)
            rejected << QStringLiteral("строка %1: %2").arg(number).arg(Quoted(trimmed, line->cut));
    }
    if (rejectedCount == 0)
        return;
    if (rejectedCount > maxLinesShown)
        rejected << QStringLiteral("…");
    // One pass of arg(): a "%2" in the file name named by `sourceName` stays as it is.
    m_problems << QStringLiteral("%1: строки без допустимой даты не добавлены (%2):\n%3")
                      .arg(sourceName, QString::number(rejectedCount),
                           rejected.join(QLatin1Char('\n')));
}

QString DateListReader::problems() const
{
    // With 5 paragraphs, 3 are shown and the last line counts the other 2. Without problems the
    // result is an empty text, which DateListImport::report takes as nothing to show.
    QStringList shown = m_problems.mid(0, maxSourcesShown);
    if (m_problems.size() > maxSourcesShown)
        shown << QStringLiteral("и ещё %1").arg(m_problems.size() - maxSourcesShown);
    return shown.join(QStringLiteral("\n\n"));
}

QString WriteDateListFile(const QString &path, const QStringList &dates)
{
    // Each date ends with a line feed, the last one too; an empty list gives an empty text.
    QByteArray text;
    for (const QString &date : dates)
        text += date.toUtf8() + '\n';
    // A write that takes fewer bytes than the text has, or fails with -1, is passed to SaveFile as
    // false.
    return SaveFile(path, [&text](QIODevice &file) { return file.write(text) == text.size(); });
}
