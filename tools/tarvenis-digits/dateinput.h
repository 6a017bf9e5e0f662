#pragma once

#include "calculation/birthdigits.h"
#include "calculation/datetext.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Writing the dates that scripts feed the calculator, and quoting them back in messages;
// reading them is shared with the window (calculation/datetext.h).

// Appends the date as "dd.MM.yyyy".
void AppendDateText(std::string &text, const CalendarDate &date);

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
