#pragma once
// The name generator's word lists, built into the game (a player's first name is given before any
// content could fail to load), and the draw of an invented one-word name from syllable parts.
// Every entry is a plain ASCII word without spaces; only the syllable starts and the middles hold
// empty entries.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/random.h"

namespace ts::game::names {

using List = std::span<const std::string_view>;

extern const List kFirstNamesA;     // 321 women's given names (type 1)
extern const List kFirstNamesB;     // 386 women's given names (type 2)
extern const List kFirstNamesC;     // 280 men's given names (type 3)
extern const List kFirstNamesD;     // 320 men's given names (type 4)
extern const List kSurnames;        // 828 surnames (types 1 to 4)
extern const List kFantasyNamesE;   // 534 invented given names (type 5)
extern const List kFantasyNamesF;   // 561 invented given names (type 6)
extern const List kFamilyStarts;    // 98 first parts of an invented family name (types 5 and 6)
extern const List kFamilyEnds;      // 100 second parts, joined directly to the first
extern const List kSyllableStarts;  // 29 openings of a type 7 name, some empty
extern const List kFirstVowels;     // 35
extern const List kMiddles;         // 82, some empty
extern const List kSecondVowels;    // 22, one empty
extern const List kEndings;         // 10

// One entry of `list`, drawn uniformly.
std::string_view pick(List list, Random& random);

// A type 7 name in its five parts. The middle never equals the start or the ending (it is drawn
// again until it does not); an empty middle takes "a" as its second vowel, any other a non-empty
// one (drawn again while empty), so the word never runs two consonant groups together.
struct InventedName {
    std::string_view start, firstVowel, middle, secondVowel, ending;
    std::string word() const;
};
InventedName drawInventedName(Random& random);

}  // namespace ts::game::names
