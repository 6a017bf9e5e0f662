#include "tarvenis-digits/dateinput.h"

#include <array>
#include <cstdio>

namespace {

constexpr std::size_t maxQuotedCharacters = 64;

// Decodes the UTF-8 sequence at the start of `text`: the code point and its length in bytes,
// or nothing when the bytes are not a well-formed sequence (overlong forms and surrogates too).
struct DecodedCharacter {
    char32_t codePoint;
    std::size_t length;
};

std::optional<DecodedCharacter> DecodeUtf8(std::string_view text)
{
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
    if (codePoint < smallest || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return DecodedCharacter{codePoint, length};
}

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

} // namespace

char *WriteDateText(char *out, const CalendarDate &date)
{
    // By hand rather than snprintf: whole-calendar runs write millions of these.
    const auto writeTwoFigures = [&out](int value) {
        *out++ = static_cast<char>('0' + value / 10);
        *out++ = static_cast<char>('0' + value % 10);
    };
    writeTwoFigures(date.day);
    *out++ = '.';
    writeTwoFigures(date.month);
    *out++ = '.';
    writeTwoFigures(date.year / 100);
    writeTwoFigures(date.year % 100);
    return out;
}

std::string DateText(const CalendarDate &date)
{
    std::string text(dateTextLength, '0');
    WriteDateText(text.data(), date);
    return text;
}

std::string QuoteForMessage(std::string_view text)
{
    std::string out;
    for (std::size_t characters = 0; !text.empty(); ++characters) {
        if (characters == maxQuotedCharacters) {
            out += "...";
            break;
        }
        const auto decoded = DecodeUtf8(text);
        const bool control = decoded && (decoded->codePoint < 0x20 || decoded->codePoint == 0x7F);
        if (decoded && !control)
            out.append(text.substr(0, decoded->length));
        else
            AppendEscapedByte(out, static_cast<unsigned char>(text[0]));
        text.remove_prefix(decoded && !control ? decoded->length : 1);
    }
    return out;
}

std::optional<char32_t> SingleCharacter(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto decoded = DecodeUtf8(text);
    if (!decoded || decoded->length != text.size())
        return std::nullopt;
    return decoded->codePoint;
}
