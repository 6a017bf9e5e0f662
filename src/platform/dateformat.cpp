#include "platform/dateformat.h"

#include "calculation/datetext.h"

#include <QLocale>

#include <string>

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

// The days of 1 January of the year 1 and of 31 December 9999, as QDate numbers them.
constexpr qint64 firstFourFigureDay = 1721426;
constexpr qint64 lastFourFigureDay = 5373484;

// The proleptic Gregorian date of a Julian day number (Fliegel and Van Flandern), for days from
// the year 1 on: QDate::getDate() gives the same through Qt's calendar classes at several times
// the cost, which a list of hundreds of thousands of dates feels.
CalendarDate DateOfJulianDay(qint64 julianDay)
{
    const qint64 a = julianDay + 32044;
    const qint64 b = (4 * a + 3) / 146097;
    const qint64 c = a - 146097 * b / 4;
    const qint64 d = (4 * c + 3) / 1461;
    const qint64 e = c - 1461 * d / 4;
    const qint64 m = (5 * e + 2) / 153;
    return {static_cast<int>(e - (153 * m + 2) / 5 + 1), static_cast<int>(m + 3 - 12 * (m / 10)),
            static_cast<int>(100 * b + d - 4800 + m / 10)};
}

// "dd.MM.yyyy" as QDate::toString() writes it, for years of four figures, by the program's one
// writer of dates; false for any other date, which is left to Qt.
bool AppendDayMonthYear(QString &text, const QDate &date)
{
    const qint64 julianDay = date.toJulianDay();
    if (!date.isValid() || julianDay < firstFourFigureDay || julianDay > lastFourFigureDay)
        return false;
    const std::string written = DateText(DateOfJulianDay(julianDay));
    text += QLatin1String(written.data(), static_cast<qsizetype>(written.size()));
    return true;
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
    AppendDateToText(text, date);
    return text;
}

void AppendDateToText(QString &text, const QDate &date)
{
    const DateFormatState &format = CurrentShortDateFormat();
    if (!format.isDayMonthYear || !AppendDayMonthYear(text, date))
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
