/*
 * Gives a date's text as a new string, through AppendDateText.
 */
#include "tarvenis-digits/dateinput.h"

std::string DateText(const CalendarDate &date)
{
    std::string text;
    AppendDateText(text, date);
    return text;
}
