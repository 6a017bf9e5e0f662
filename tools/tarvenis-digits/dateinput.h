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

// Appends the date as "dd.MM.yyyy".
void AppendDateText(std::string &text, const CalendarDate &date);

std::string DateText(const CalendarDate &date);
