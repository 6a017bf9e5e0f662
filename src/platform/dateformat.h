#pragma once

#include <QDate>
#include <QString>

#include <stdexcept>

// The process-wide short date format: one date pattern that both date conversions follow.
// Qt has none, so it lives here. It starts as the user's regional short date format; the main
// window sets and restores it.

QString ShortDateFormat();
void SetShortDateFormat(const QString &pattern);

// The error of a text that is not a valid date in the short date format.
class DateConversionError : public std::runtime_error {
public:
    explicit DateConversionError(const QString &text);
};

// The calendar date written in the short date format.
QString DateToText(const QDate &date);
// The same text, appended to `text`: a long list writes all its dates into one buffer.
void AppendDateToText(QString &text, const QDate &date);

// Reads text written in the short date format back; throws DateConversionError with the message
// "'TEXT' is not a valid date" when the text is anything else.
QDate TextToDate(const QString &text);
