#include "calculation/datetext.h"

#include "calculation/birthdigits.h"

namespace {

// The value of the decimal figures of `text`, or -1 when it holds anything else.
int FiguresValue(std::string_view text)
{
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "d.M.yyyy" with one or two figures for the day and the month and four for the year.
std::optional<CalendarDate> ReadShortDottedDate(std::string_view text)
{
    const std::size_t firstStop = text.find('.');
    if (firstStop == std::string_view::npos || firstStop < 1 || firstStop > 2)
        return std::nullopt;
    const std::size_t secondStop = text.find('.', firstStop + 1);
    const std::size_t monthWidth = secondStop - firstStop - 1;
    if (secondStop == std::string_view::npos || monthWidth < 1 || monthWidth > 2 ||
        text.size() - secondStop - 1 != 4)
        return std::nullopt;
    return CalendarDate{FiguresValue(text.substr(0, firstStop)),
                        FiguresValue(text.substr(firstStop + 1, monthWidth)),
                        FiguresValue(text.substr(secondStop + 1))};
}

// Writes `value` as `count` figures from `out` on, zeros in front.
void WriteFigures(char *out, unsigned value, int count)
{
    for (int place = count - 1; place >= 0; --place, value /= 10)
        out[place] = FigureOf(static_cast<int>(value % 10));
}

} // namespace

std::string_view TrimBlanks(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The ten-character forms are read first, as nearly every line has one.
std::optional<CalendarDate> ParseDate(std::string_view text)
{
    CalendarDate date;
    if (text.size() == 10 && text[2] == '.' && text[5] == '.')
        date = {FiguresValue(text.substr(0, 2)), FiguresValue(text.substr(3, 2)),
                FiguresValue(text.substr(6, 4))};
    else if (text.size() == 10 && text[4] == '-' && text[7] == '-')
        date = {FiguresValue(text.substr(8, 2)), FiguresValue(text.substr(5, 2)),
                FiguresValue(text.substr(0, 4))};
    else if (const auto dotted = ReadShortDottedDate(text))
        date = *dotted;
    else
        return std::nullopt;
    if (!IsValidCalendarDate(date.day, date.month, date.year))
        return std::nullopt;
    return date;
}

std::optional<CalendarDate> ReadDateText(std::string_view text)
{
    return ParseDate(TrimBlanks(text));
}

std::optional<CalendarDate> ReadPastedDateText(std::string_view text)
{
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    return ReadDateText(text);
}

void AppendDateText(std::string &text, const CalendarDate &date)
{
    const std::size_t start = text.size();
    text += "dd.MM.yyyy"; // the full stops, and the fields' room, written in place below
    char *const written = text.data() + start;
    // The fields of a calendar date are positive.
    WriteFigures(written, static_cast<unsigned>(date.day), 2);
    WriteFigures(written + 3, static_cast<unsigned>(date.month), 2);
    WriteFigures(written + 6, static_cast<unsigned>(date.year), 4);
}

std::string DateText(const CalendarDate &date)
{
    std::string text;
    AppendDateText(text, date);
    return text;
}
