/*
 * Makes up a player name. A full name is put together according to the type, then either returned
 * whole or cut down to one of its words. Every draw comes from the generator passed in; the member
 * overload passes the world's.
 */
#include "game/data/help.h"

#include <vector>

#include "engine/core/world.h"
#include "game/data/name_lists.h"

namespace ts::game {
namespace {

// The name of `type` in full: given name and family name, or one invented word.
std::string fullName(int type, Random& random) {
    using namespace names;
    if (type < 1)
        return "No Name";
    if (type <= 4) {
        const List given[] = {kFirstNamesA, kFirstNamesB, kFirstNamesC, kFirstNamesD};
        return std::string(pick(given[type - 1], random)) + " " + std::string(pick(kSurnames, random));
    }
    if (type <= 6) {
        const std::string given(pick(type == 5 ? kFantasyNamesE : kFantasyNamesF, random));
        const std::string_view start = pick(kFamilyStarts, random);
        const std::string_view end = pick(kFamilyEnds, random);
        return given + " " + std::string(start) + std::string(end);
    }
    if (type == 7)
        return drawInventedName(random).word();
    return "Base will be updated";
}

// The tail after the last space is added as well, so the result holds at least one word and the
// draw below has something to pick.
std::vector<std::string> wordsOf(const std::string& name) {
    std::vector<std::string> words;
    size_t begin = 0;
    for (size_t space; (space = name.find(' ', begin)) != std::string::npos; begin = space + 1)
        words.push_back(name.substr(begin, space - begin));
    words.push_back(name.substr(begin));
    return words;
}

}  // namespace

std::string Help::GiveAName(int type) {
    return GiveAName(type, world().random());
}

std::string Help::GiveAName(int type, Random& random) {
    const std::string name = fullName(type, random);
    // Two chances in nine the whole name; otherwise one of its words.
    if (random.range(1, 10) >= 8)
        return name;
    const std::vector<std::string> words = wordsOf(name);
    // "Base will be updated" has four words, so each comes back with chance 7/9 × 1/4 = 7/36.
    return words[static_cast<size_t>(random.range(0, static_cast<int>(words.size())))];
}

}  // namespace ts::game
