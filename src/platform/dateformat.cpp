#include "platform/dateformat.h"

#include <QLocale>

namespace {

QString &CurrentShortDateFormat()
{
    static QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
    return pattern;
}

} // namespace

QString ShortDateFormat()
{
    return CurrentShortDateFormat();
}

void SetShortDateFormat(const QString &pattern)
{
    CurrentShortDateFormat() = pattern;
}

DateConversionError::DateConversionError(const QString &text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid date").arg(text).toStdString())
{
}

QString DateToText(const QDate &date)
{
    return date.toString(ShortDateFormat());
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
