#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Reading the dates that scripts feed the calculator, and quoting them back in messages.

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

// "dd.MM.yyyy": WriteDateText writes its ten characters from `out` on and returns the end.
constexpr std::size_t dateTextLength = 10;
char *WriteDateText(char *out, const CalendarDate &date);
std::string DateText(const CalendarDate &date);

// `text` made safe for one line of a message: control characters and bytes that are not
// UTF-8 are written as escapes, and anything beyond 64 characters is cut and marked by "...".
std::string QuoteForMessage(std::string_view text);

// The code point of `text` when it is exactly one well-formed UTF-8 character.
std::optional<char32_t> SingleCharacter(std::string_view text);
