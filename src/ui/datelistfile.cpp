#include "ui/datelistfile.h"

#include "calculation/datetext.h"
#include "ui/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <string_view>

namespace {

// Far beyond any list typed by hand; a larger file is taken for something else.
constexpr qint64 maxFileBytes = 4 * 1024 * 1024;
constexpr int maxLinesShown = 5;
constexpr int maxCharactersShown = 40;

std::optional<QDate> ReadDate(std::string_view line)
{
    const std::optional<CalendarDate> date = ParseDate(TrimBlanks(line));
    if (!date)
        return std::nullopt;
    return QDate(date->year, date->month, date->day);
}

bool IsShownEscaped(QChar character)
{
    switch (character.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// A line of the file made safe for one line of a message: controls, direction marks and the
// like are written as escapes, and a long line is cut.
QString QuotedLine(std::string_view line)
{
    // A byte-order mark kept, not skipped: here it is no mark but a stray character.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
    QString quoted;
    int shown = 0;
    for (const QChar character : text) {
        // The second half of a surrogate pair is no character of its own: never cut before it.
        if (!character.isLowSurrogate() && shown++ == maxCharactersShown) {
            quoted += QStringLiteral("…");
            break;
        }
        if (character == QLatin1Char('\t'))
            quoted += QStringLiteral("\\t");
        else if (IsShownEscaped(character))
            quoted += QStringLiteral("\\u%1").arg(character.unicode(), 4, 16, QLatin1Char('0'));
        else
            quoted += character;
    }
    return QStringLiteral("«%1»").arg(quoted);
}

bool IsUtf8Text(const QByteArray &bytes)
{
    if (bytes.contains('\0'))
        return false;
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString decoded = decoder(bytes);
    return !decoder.hasError();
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
        m_problems << QStringLiteral("Не удалось открыть файл «%1»: %2.").arg(path, reason);
    };
    const QFileInfo info(path);
    if (info.isDir())
        return refuse(QStringLiteral("это папка"));
    // A named pipe or a device would block the window or never end.
    if (info.exists() && !info.isFile())
        return refuse(QStringLiteral("это не обычный файл"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    if (bytes.size() > maxFileBytes)
        return refuse(QStringLiteral("файл больше %1 МБ").arg(maxFileBytes / (1024 * 1024)));
    if (!IsUtf8Text(bytes))
        return refuse(QStringLiteral("это не текст в кодировке UTF-8"));
    readLines(bytes, QStringLiteral("Файл «%1»").arg(path));
}

void DateListReader::readText(const QByteArray &text, const QString &source)
{
    if (text.size() > maxFileBytes) {
        m_problems << QStringLiteral("%1: текст больше %2 МБ.")
                          .arg(source)
                          .arg(maxFileBytes / (1024 * 1024));
        return;
    }
    if (!IsUtf8Text(text)) {
        m_problems << QStringLiteral("%1: это не текст в кодировке UTF-8.").arg(source);
        return;
    }
    readLines(text, source);
}

void DateListReader::readArgument(const QString &argument)
{
    const QByteArray text = argument.toUtf8();
    if (const std::optional<QDate> date = ReadDate(std::string_view(text.data(), text.size()));
        date && isListable(*date)) {
        m_dates << *date;
        return;
    }
    if (!QFileInfo::exists(argument)) {
        m_problems << QStringLiteral("«%1» — не допустимая дата и не файл.").arg(argument);
        return;
    }
    readFile(argument);
}

void DateListReader::readLines(const QByteArray &text, const QString &source)
{
    std::string_view rest(text.data(), static_cast<std::size_t>(text.size()));
    if (rest.starts_with("\xEF\xBB\xBF"))
        rest.remove_prefix(3);
    QStringList rejected;
    int rejectedCount = 0;
    for (int number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (TrimBlanks(line).empty())
            continue;
        if (const std::optional<QDate> date = ReadDate(line); date && isListable(*date)) {
            m_dates << *date;
            continue;
        }
        if (++rejectedCount <= maxLinesShown)
            rejected
                << QStringLiteral("строка %1: %2").arg(number).arg(QuotedLine(TrimBlanks(line)));
    }
    if (rejectedCount == 0)
        return;
    if (rejectedCount > maxLinesShown)
        rejected << QStringLiteral("…");
    m_problems << QStringLiteral("%1: строки без допустимой даты не добавлены (%2):\n%3")
                      .arg(source)
                      .arg(rejectedCount)
                      .arg(rejected.join(QLatin1Char('\n')));
}

QString WriteDateListFile(const QString &path, const QStringList &dates)
{
    QByteArray text;
    for (const QString &date : dates)
        text += date.toUtf8() + '\n';
    return SaveFile(path, [&text](QIODevice &file) { return file.write(text) == text.size(); });
}
