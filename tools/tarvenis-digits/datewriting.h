#pragma once

#include "calculation/datetext.h"

#include <string>

// Writing a date as the calculator's records show it, "dd.MM.yyyy"; reading dates and quoting
// them back in messages is shared with the window (calculation/datetext.h, outsidetext.h).

void AppendDateText(std::string &text, const CalendarDate &date);

std::string DateText(const CalendarDate &date);
