#include "calculation/outsidetext.h"

#include "calculation/birthdigits.h"
#include "calculation/characterclass.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr std::size_t maxQuotedCharacters = 64;
// Where a quote is cut.
constexpr std::string_view cutMark = "...";
// Of a long path, at least this much of its start is shown before the file's name.
constexpr std::size_t minPathHead = 16;
// Combining marks shown on one character: enough for any script's letters, too few for a stack
// that runs over the lines around the message.
constexpr std::size_t maxMarksOnACharacter = 3;

void AppendEscapedByte(std::string &out, unsigned char byte)
{
    switch (byte) {
    case '\t':
        out += "\\t";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    default:
        std::array<char, 5> escape{};
        std::snprintf(escape.data(), escape.size(), "\\x%02X", byte);
        out += escape.data();
    }
}

// "\u202E", or "\U000E0001" beyond the first plane.
void AppendEscapedCharacter(std::string &out, char32_t codePoint)
{
    std::array<char, 11> escape{};
    std::snprintf(escape.data(), escape.size(), codePoint > 0xFFFF ? "\\U%08X" : "\\u%04X",
                  static_cast<unsigned>(codePoint));
    out += escape.data();
}

bool IsMark(char32_t codePoint)
{
    return ClassOf(codePoint) == CharacterClass::Mark;
}

// Appends `text`, made safe, up to `limit` characters (a stray byte counts as one); returns
// whether `text` went on beyond them.
bool AppendQuoted(std::string &out, std::string_view text, std::size_t limit)
{
    std::size_t marksInARow = maxMarksOnACharacter; // none may stand on the quote mark before
    for (std::size_t characters = 0; !text.empty(); ++characters) {
        if (characters == limit)
            return true;
        const auto decoded = DecodeUtf8(text);
        if (!decoded || (decoded->codePoint < 0x80 && HidesText(decoded->codePoint))) {
            AppendEscapedByte(out, static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            marksInARow = maxMarksOnACharacter;
            continue;
        }
        const bool mark = IsMark(decoded->codePoint);
        const bool escaped =
            HidesText(decoded->codePoint) || (mark && marksInARow == maxMarksOnACharacter);
        if (escaped)
            AppendEscapedCharacter(out, decoded->codePoint);
        else
            out.append(text.substr(0, decoded->length));
        marksInARow = escaped ? maxMarksOnACharacter : mark ? marksInARow + 1 : 0;
        text.remove_prefix(decoded->length);
    }
    return false;
}

// The number of characters of `text` as AppendQuoted counts them.
std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        const auto decoded = DecodeUtf8(text);
        text.remove_prefix(decoded ? decoded->length : 1);
    }
    return count;
}

} // namespace

std::optional<DecodedCharacter> DecodeUtf8(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        return DecodedCharacter{lead, 1};
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < smallest || !IsUnicodeScalar(codePoint))
        return std::nullopt;
    return DecodedCharacter{codePoint, length};
}

std::optional<char32_t> SingleCharacter(std::string_view text)
{
    const auto decoded = DecodeUtf8(text);
    if (!decoded || decoded->length != text.size())
        return std::nullopt;
    return decoded->codePoint;
}

bool HidesText(char32_t codePoint)
{
    return ClassOf(codePoint) == CharacterClass::Invisible;
}

std::string QuoteForMessage(std::string_view text, bool cut)
{
    std::string out;
    if (AppendQuoted(out, text, maxQuotedCharacters) || cut)
        out += cutMark;
    return out;
}

std::string QuotePathForMessage(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || CharacterCount(path) <= maxQuotedCharacters)
        return QuoteForMessage(path);
    const std::string_view name = path.substr(slash);
    // The start of the path, then as much of the name as the quote holds beside it.
    const std::size_t headLength = std::max(
        minPathHead, maxQuotedCharacters - std::min(CharacterCount(name), maxQuotedCharacters));
    std::string out;
    AppendQuoted(out, path.substr(0, slash), headLength);
    out += cutMark;
    if (AppendQuoted(out, name, maxQuotedCharacters - headLength))
        out += cutMark;
    return out;
}
