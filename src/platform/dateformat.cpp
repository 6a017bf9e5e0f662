#include "platform/dateformat.h"

#include <QLocale>

namespace {

// The program's own pattern, which the window sets while it is shown.
const QString dayMonthYear = QStringLiteral("dd.MM.yyyy");

struct DateFormatState {
    QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
    // Decided once per pattern: Qt's toString() reads the pattern anew on every call.
    bool isDayMonthYear = pattern == dayMonthYear;
};

DateFormatState &CurrentShortDateFormat()
{
    static DateFormatState state;
    return state;
}

void AppendFigures(char16_t *&out, int value, int count)
{
    for (int place = count - 1; place >= 0; --place, value /= 10)
        out[place] = static_cast<char16_t>(u'0' + value % 10);
    out += count;
}

// "dd.MM.yyyy" for years of four figures at most, as QDate::toString() writes it.
void AppendDayMonthYear(QString &text, const QDate &date)
{
    char16_t figures[10];
    char16_t *out = figures;
    AppendFigures(out, date.day(), 2);
    *out++ = u'.';
    AppendFigures(out, date.month(), 2);
    *out++ = u'.';
    AppendFigures(out, date.year(), 4);
    text.append(QStringView(figures, 10));
}

} // namespace

QString ShortDateFormat()
{
    return CurrentShortDateFormat().pattern;
}

void SetShortDateFormat(const QString &pattern)
{
    CurrentShortDateFormat() = {pattern, pattern == dayMonthYear};
}

DateConversionError::DateConversionError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid date").arg(text).toStdString())
{
}

QString DateToText(const QDate &date)
{
    QString text;
    AppendDateText(text, date);
    return text;
}

void AppendDateText(QString &text, const QDate &date)
{
    const DateFormatState &format = CurrentShortDateFormat();
    if (format.isDayMonthYear && date.isValid() && date.year() >= 1 && date.year() <= 9999)
        AppendDayMonthYear(text, date);
    else
        text += date.toString(format.pattern);
}

QDate TextToDate(const QString &text)
{
    // Qt's parser forgives some variations (one-figure fields among them); writing the date back
    // and comparing keeps the reading to exactly the form that DateToText writes.
    const QDate date = QDate::fromString(text, ShortDateFormat());
    if (!date.isValid() || DateToText(date) != text)
        throw DateConversionError(text);
    return date;
}
