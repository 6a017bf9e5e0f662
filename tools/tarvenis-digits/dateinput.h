#pragma once

#include "calculation/datetext.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Writing the dates that scripts feed the calculator, and quoting them back in messages;
// reading them is shared with the window (calculation/datetext.h).

// "dd.MM.yyyy": WriteDateText writes its ten characters from `out` on and returns the end.
constexpr std::size_t dateTextLength = 10;
char *WriteDateText(char *out, const CalendarDate &date);
std::string DateText(const CalendarDate &date);

// `text` made safe for one line of a message: control characters and bytes that are not
// UTF-8 are written as escapes, and anything beyond 64 characters is cut and marked by "...".
std::string QuoteForMessage(std::string_view text);

// The code point of `text` when it is exactly one well-formed UTF-8 character.
std::optional<char32_t> SingleCharacter(std::string_view text);
