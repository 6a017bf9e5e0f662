#pragma once

#include <optional>
#include <string>
#include <string_view>

// A date as text. Every date the program takes in is read here, whether typed, pasted, dropped,
// named on the command line or read from a list file: "dd.MM.yyyy", the same with a one-figure
// day or month ("d.M.yyyy"), or ISO "yyyy-MM-dd", blanks around it ignored. Every date it shows
// or writes is written here, as "dd.MM.yyyy".

struct CalendarDate {
    int day = 0;
    int month = 0;
    int year = 0;
    friend bool operator==(const CalendarDate &, const CalendarDate &) = default;
};

// Strips spaces, tabs and the carriage return of a CRLF line from both ends.
std::string_view TrimBlanks(std::string_view text);

// Reads "dd.MM.yyyy", "d.M.yyyy" or ISO "yyyy-MM-dd" (ISO with exactly these widths); nothing
// else is accepted, blanks included. Years 1 to 9999 of the proleptic Gregorian calendar.
std::optional<CalendarDate> ParseDate(std::string_view text);

// A date given as one line of text: blanks around it ignored.
std::optional<CalendarDate> ReadDateText(std::string_view text);

// A date pasted from elsewhere: a copied line often brings its line end with it.
std::optional<CalendarDate> ReadPastedDateText(std::string_view text);

// Appends "dd.MM.yyyy": two figures for the day and the month, four for the year, zeros in front.
// `date` is a calendar date of years 1 to 9999.
void AppendDateText(std::string &text, const CalendarDate &date);

// The same text alone.
std::string DateText(const CalendarDate &date);
