#pragma once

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
std::string_view TrimBlanks(std::string_view text);

// Reads "dd.MM.yyyy" or ISO "yyyy-MM-dd" with exactly these field widths; nothing else
// is accepted. Years 1 to 9999 of the proleptic Gregorian calendar.
std::optional<CalendarDate> ParseDate(std::string_view text);
