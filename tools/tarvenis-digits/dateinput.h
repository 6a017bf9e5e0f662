#pragma once

#include "calculation/birthdigits.h"
#include "calculation/datetext.h"
#include "calculation/outsidetext.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Writing the dates that scripts feed the calculator; reading them and quoting them back in
// messages is shared with the window (calculation/datetext.h, calculation/outsidetext.h).

// Appends the date as "dd.MM.yyyy" to a string or ShortText. The fields of a calendar date are
// positive, and are worked with as unsigned numbers.
template <typename Text> void AppendDateText(Text &text, const CalendarDate &date)
{
    const auto year = static_cast<unsigned>(date.year);
    AppendTwoFigures(text, static_cast<unsigned>(date.day));
    text += '.';
    AppendTwoFigures(text, static_cast<unsigned>(date.month));
    text += '.';
    AppendTwoFigures(text, year / 100);
    AppendTwoFigures(text, year % 100);
}

std::string DateText(const CalendarDate &date);
