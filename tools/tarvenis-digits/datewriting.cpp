/*
 * Writes a date with zero-padded fields, onto existing text or as a new string.
 */
#include "tarvenis-digits/datewriting.h"

#include "calculation/birthdigits.h"

void AppendDateText(std::string &text, const CalendarDate &date)
{
    // The fields of a calendar date are positive.
    const auto year = static_cast<unsigned>(date.year);
    AppendTwoFigures(text, static_cast<unsigned>(date.day));
    text += '.';
    AppendTwoFigures(text, static_cast<unsigned>(date.month));
    text += '.';
    // Two pairs keep the year four figures wide: 1985 is 19 and 85, 7 is 00 and 07.
    AppendTwoFigures(text, year / 100);
    AppendTwoFigures(text, year % 100);
}

std::string DateText(const CalendarDate &date)
{
    std::string text;
    AppendDateText(text, date);
    return text;
}
