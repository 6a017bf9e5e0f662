#pragma once

#include "calculation/birthdigits.h"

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
// is accepted. Years 1 to 9999 of the proleptic Gregorian calendar. Defined here, as it is
// called for every line, so that the date it returns stays in registers.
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

// Appends the date as "dd.MM.yyyy" to a string or ShortText.
template <typename Text> void AppendDateText(Text &text, const CalendarDate &date)
{
    const auto appendTwoFigures = [&text](int value) {
        text += static_cast<char>('0' + value / 10);
        text += static_cast<char>('0' + value % 10);
    };
    appendTwoFigures(date.day);
    text += '.';
    appendTwoFigures(date.month);
    text += '.';
    appendTwoFigures(date.year / 100);
    appendTwoFigures(date.year % 100);
}

std::string DateText(const CalendarDate &date);

// `text` made safe for one line of a message on a terminal: every character that is not plain
// printable text (IsControlOrFormat) and every byte that is not UTF-8 is written as an escape,
// and anything beyond 64 characters is cut and marked by "...". With `cut`, the text went on
// beyond what is given, and the mark is added in any case.
std::string QuoteForMessage(std::string_view text, bool cut = false);

// Characters that a terminal obeys or that hide, join or reorder text instead of showing it:
// controls (C0, DEL, C1), format characters (zero-width characters, bidirectional marks,
// embeddings, overrides and isolates, the byte-order mark, ...) and the line and paragraph
// separators.
bool IsControlOrFormat(char32_t codePoint);

// The space separators: the space, the no-break space and the typographic spaces.
bool IsSpaceSeparator(char32_t codePoint);

// The code point of `text` when it is exactly one well-formed UTF-8 character.
std::optional<char32_t> SingleCharacter(std::string_view text);
