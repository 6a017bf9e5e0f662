#include "ui/datelistfile.h"

#include "calculation/datetext.h"
#include "calculation/outsidetext.h"
#include "platform/regularfile.h"
#include "ui/quoted.h"
#include "ui/savefile.h"

#include <QFile>
#include <QFileInfo>

#include <string_view>

namespace {

// Far beyond any list typed by hand; a larger file is taken for something else.
constexpr qint64 megabyte = qint64{1024} * 1024;
constexpr qint64 maxFileBytes = 4 * megabyte;
constexpr int maxLinesShown = 5;
// Sources named in one message: a start with hundreds of bad arguments still fits the screen.
constexpr int maxSourcesShown = 3;

std::optional<QDate> ReadDate(std::string_view text)
{
    const std::optional<CalendarDate> date = ReadDateText(text);
    if (!date)
        return std::nullopt;
    return QDate(date->year, date->month, date->day);
}

bool IsListText(std::string_view bytes)
{
    return bytes.find('\0') == std::string_view::npos && IsUtf8(bytes);
}

std::string_view View(const QByteArray &bytes)
{
    return std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

DateListReader::DateListReader(const QDate &earliest, const QDate &latest)
    : m_earliest(earliest), m_latest(latest)
{
}

bool DateListReader::isListable(const QDate &date) const
{
    return date >= m_earliest && date <= m_latest;
}

void DateListReader::readFile(const QString &path)
{
    const auto refuse = [this, &path](const QString &reason) {
        m_problems << QStringLiteral("Не удалось открыть файл %1: %2.").arg(Quoted(path), reason);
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
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    if (bytes.size() > maxFileBytes)
        return refuse(QStringLiteral("файл больше %1\u00A0МБ").arg(maxFileBytes / megabyte));
    if (!IsListText(View(bytes)))
        return refuse(QStringLiteral("это не текст в кодировке UTF-8"));
    readLines(bytes, QStringLiteral("Файл %1").arg(Quoted(path)));
}

void DateListReader::readText(const QByteArray &text, const QString &source)
{
    if (text.size() > maxFileBytes) {
        m_problems << QStringLiteral("%1: текст больше %2\u00A0МБ.")
                          .arg(source, QString::number(maxFileBytes / megabyte));
        return;
    }
    if (!IsListText(View(text))) {
        m_problems << QStringLiteral("%1: это не текст в кодировке UTF-8.").arg(source);
        return;
    }
    readLines(text, source);
}

void DateListReader::readArgument(const QString &argument)
{
    const QByteArray text = argument.toUtf8();
    if (const std::optional<QDate> date = ReadDate(View(text)); date && isListable(*date)) {
        m_dates << *date;
        return;
    }
    if (!QFileInfo::exists(argument)) {
        m_problems << QStringLiteral("%1 — не допустимая дата и не файл.").arg(Quoted(argument));
        return;
    }
    readFile(argument);
}

void DateListReader::readLines(const QByteArray &text, const QString &source)
{
    std::string_view rest = WithoutByteOrderMark(View(text));
    QStringList rejected;
    int rejectedCount = 0;
    for (int number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // A line too long to hold a date is quoted by its start, as the calculator quotes it.
        const bool tooLong = line.size() > longestDateLine;
        const std::string_view kept = TrimBlanks(line.substr(0, longestDateLine));
        if (kept.empty() && !tooLong)
            continue;
        if (const std::optional<QDate> date = ReadDate(kept);
            !tooLong && date && isListable(*date)) {
            m_dates << *date;
            continue;
        }
        if (++rejectedCount <= maxLinesShown)
            rejected << QStringLiteral("строка %1: %2").arg(number).arg(Quoted(kept, tooLong));
    }
    if (rejectedCount == 0)
        return;
    if (rejectedCount > maxLinesShown)
        rejected << QStringLiteral("…");
    // One pass of arg(): a "%2" in the file name named by `source` stays as it is.
    m_problems << QStringLiteral("%1: строки без допустимой даты не добавлены (%2):\n%3")
                      .arg(source, QString::number(rejectedCount),
                           rejected.join(QLatin1Char('\n')));
}

QString DateListReader::problems() const
{
    QStringList shown = m_problems.mid(0, maxSourcesShown);
    if (m_problems.size() > maxSourcesShown)
        shown << QStringLiteral("и ещё %1").arg(m_problems.size() - maxSourcesShown);
    return shown.join(QStringLiteral("\n\n"));
}

QString WriteDateListFile(const QString &path, const QStringList &dates)
{
    QByteArray text;
    for (const QString &date : dates)
        text += date.toUtf8() + '\n';
    return SaveFile(path, [&text](QIODevice &file) { return file.write(text) == text.size(); });
}
