#include "calculation/characterclass.h"

#include <algorithm>

CharacterClass ClassOf(char32_t codePoint)
{
    const CharacterClassRange *const end = characterClassRanges + characterClassRangeCount;
    // The first range that ends at or after the code point; it holds it when it starts before.
    const CharacterClassRange *const range =
        std::lower_bound(characterClassRanges, end, codePoint,
                         [](const CharacterClassRange &r, char32_t c) { return r.last < c; });
    if (range == end || range->first > codePoint)
        return CharacterClass::Visible;
    return range->kind;
}
