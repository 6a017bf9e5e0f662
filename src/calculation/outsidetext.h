#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Text from outside the program (date lines, file names, arguments), as both programs read it
// and quote it back in messages: one rule, so that the window and the calculator agree on the
// same bytes.

// A UTF-8 byte-order mark; it is skipped at the very start of a text, and anywhere else it is a
// stray character.
inline constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Longer than any line that holds a date, blanks around it included: a longer line is no date
// whatever it holds, and only this much of it is kept, to quote it.
inline constexpr std::size_t longestDateLine = 4096;

struct DecodedCharacter {
    char32_t codePoint;
    std::size_t length; // in bytes
};

// The UTF-8 sequence at the start of `text`, or nothing when the bytes are not a well-formed
// sequence: overlong forms, surrogates, code points beyond U+10FFFF and a sequence cut short by
// the end of `text`.
std::optional<DecodedCharacter> DecodeUtf8(std::string_view text);

// The code point of `text` when it is exactly one well-formed UTF-8 character.
std::optional<char32_t> SingleCharacter(std::string_view text);

// Characters that a terminal obeys or that hide, join or reorder text instead of showing it:
// every code point that the character classes (calculation/characterclass.h) call invisible:
// controls, format characters (zero-width characters, bidirectional marks, embeddings,
// overrides and isolates, the byte-order mark, tag characters, ...), the line and paragraph
// separators, and blank fillers.
bool HidesText(char32_t codePoint);

// `text` made safe for one line of a message: every character that HidesText names is written as
// an escape ("\t", "\n", "\r", "\x1B", "\u202E", "\U000E0001"), every byte that is not UTF-8 as
// "\xFF", combining marks beyond three on one character or with no character of the text to
// stand on as escapes too; anything beyond 64 characters is cut and marked by "...". With `cut`,
// the text went on beyond what is given, and the mark is added in any case. The result is always
// UTF-8, without quote marks: each program adds its own.
std::string QuoteForMessage(std::string_view text, bool cut = false);

// A file's path made safe as QuoteForMessage makes a text, but a long path is cut in the middle,
// so that the file's own name stays in view: "/home/user/Doc.../family.txt".
std::string QuotePathForMessage(std::string_view path);
