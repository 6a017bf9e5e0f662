#pragma once

#include <cstddef>
#include <cstdint>

// What a code point shows: the calculator takes only a visible character that is not a figure
// for the decimal separator, and messages write invisible characters as escapes. The table comes
// from the Unicode Character Database (scripts/generate-character-classes.py).

enum class CharacterClass : std::uint8_t {
    Visible,    // letters, punctuation and symbols
    Figure,     // decimal digits and other numbers (Nd, Nl, No)
    Mark,       // combining and enclosing marks (Mn, Mc, Me)
    Invisible,  // controls, format characters, line and paragraph separators, blank fillers
    Space,      // spaces (Zs): blank, but they hide no text
    Unassigned, // no character: unassigned code points, noncharacters, surrogates
    PrivateUse, // no meaning that a reader can know
};

CharacterClass ClassOf(char32_t codePoint);

struct CharacterClassRange {
    char32_t first;
    char32_t last;
    CharacterClass kind;
};

// Every code point that is not Visible, in ascending ranges (characterclasstable.cpp).
extern const CharacterClassRange characterClassRanges[];
extern const std::size_t characterClassRangeCount;
