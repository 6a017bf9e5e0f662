#include "calculation/outsidetext.h"

#include "calculation/birthdigits.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

constexpr std::size_t maxQuotedCharacters = 64;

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

bool InRanges(char32_t codePoint, std::initializer_list<std::pair<char32_t, char32_t>> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [codePoint](const auto &range) {
        return codePoint >= range.first && codePoint <= range.second;
    });
}

} // namespace

std::string_view WithoutByteOrderMark(std::string_view text)
{
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());
    return text;
}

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

bool IsUtf8(std::string_view text)
{
    while (!text.empty()) {
        // Plain ASCII, most of any date list, a byte at a time without decoding.
        if (static_cast<unsigned char>(text[0]) < 0x80) {
            text.remove_prefix(1);
            continue;
        }
        const auto decoded = DecodeUtf8(text);
        if (!decoded)
            return false;
        text.remove_prefix(decoded->length);
    }
    return true;
}

std::optional<char32_t> SingleCharacter(std::string_view text)
{
    const auto decoded = DecodeUtf8(text);
    if (!decoded || decoded->length != text.size())
        return std::nullopt;
    return decoded->codePoint;
}

bool IsControlOrFormat(char32_t codePoint)
{
    return InRanges(codePoint, {
                                   {0x0000, 0x001F}, // C0 controls
                                   {0x007F, 0x009F}, // DEL and the C1 controls
                                   {0x00AD, 0x00AD}, // soft hyphen
                                   {0x0600, 0x0605}, // Arabic number signs
                                   {0x061C, 0x061C}, // Arabic letter mark
                                   {0x06DD, 0x06DD},   {0x070F, 0x070F},
                                   {0x180E, 0x180E}, // Mongolian vowel separator
                                   {0x200B, 0x200F}, // zero-width characters, LRM, RLM
                                   {0x2028, 0x202E}, // line, paragraph; embeddings, overrides
                                   {0x2060, 0x2064}, // word joiner, invisible operators
                                   {0x2066, 0x206F}, // isolates, deprecated format characters
                                   {0xFEFF, 0xFEFF}, // zero-width no-break space, the BOM
                                   {0xFFF9, 0xFFFB}, // interlinear annotation
                                   {0x110BD, 0x110BD}, {0x1BCA0, 0x1BCA3},
                                   {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, // language tag
                                   {0xE0020, 0xE007F},                     // tag characters
                               });
}

std::string QuoteForMessage(std::string_view text, bool cut)
{
    std::string out;
    for (std::size_t characters = 0; !text.empty(); ++characters) {
        if (characters == maxQuotedCharacters) {
            cut = true;
            break;
        }
        const auto decoded = DecodeUtf8(text);
        if (!decoded || (decoded->codePoint < 0x80 && IsControlOrFormat(decoded->codePoint))) {
            AppendEscapedByte(out, static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        if (IsControlOrFormat(decoded->codePoint))
            AppendEscapedCharacter(out, decoded->codePoint);
        else
            out.append(text.substr(0, decoded->length));
        text.remove_prefix(decoded->length);
    }
    if (cut)
        out += "...";
    return out;
}
