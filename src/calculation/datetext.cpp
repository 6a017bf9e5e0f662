#include "calculation/datetext.h"

#include "calculation/birthdigits.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// The value of `count` decimal figures starting at `text[first]`, or -1.
int ReadFigures(std::string_view text, std::size_t first, std::size_t count)
{
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<CalendarDate> ParseDate(std::string_view text)
{
    if (text.size() != 10)
        return std::nullopt;
    CalendarDate date;
    if (text[2] == '.' && text[5] == '.') {
        date = {ReadFigures(text, 0, 2), ReadFigures(text, 3, 2), ReadFigures(text, 6, 4)};
    } else if (text[4] == '-' && text[7] == '-') {
        date = {ReadFigures(text, 8, 2), ReadFigures(text, 5, 2), ReadFigures(text, 0, 4)};
    } else {
        return std::nullopt;
    }
    if (!IsValidCalendarDate(date.day, date.month, date.year))
        return std::nullopt;
    return date;
}
