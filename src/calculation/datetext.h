#pragma once

#include "calculation/birthdigits.h"

#include <cstddef>
#include <optional>
#include <string_view>

// Reading a date written as one line of text, by the rules that the calculator and the
// window's date lists share: "dd.MM.yyyy" or ISO "yyyy-MM-dd", blanks around it ignored.

struct CalendarDate {
    int day = 0;
    int month = 0;
    int year = 0;
    friend bool operator==(const CalendarDate &, const CalendarDate &) = default;
};

// Strips spaces, tabs and the carriage return of a CRLF line from both ends.
inline std::string_view TrimBlanks(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Reads "dd.MM.yyyy" or ISO "yyyy-MM-dd" with exactly these field widths; nothing else
// is accepted. Years 1 to 9999 of the proleptic Gregorian calendar. Defined here, as the
// calculator calls it for every line, so that the date it returns stays in registers.
inline std::optional<CalendarDate> ParseDate(std::string_view text)
{
    // The value of `count` decimal figures starting at `text[first]`, or -1.
    const auto readFigures = [text](std::size_t first, std::size_t count) {
        int value = 0;
        for (std::size_t i = first; i < first + count; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    if (text.size() != 10)
        return std::nullopt;
    CalendarDate date;
    if (text[2] == '.' && text[5] == '.')
        date = {readFigures(0, 2), readFigures(3, 2), readFigures(6, 4)};
    else if (text[4] == '-' && text[7] == '-')
        date = {readFigures(8, 2), readFigures(5, 2), readFigures(0, 4)};
    else
        return std::nullopt;
    if (!IsValidCalendarDate(date.day, date.month, date.year))
        return std::nullopt;
    return date;
}
