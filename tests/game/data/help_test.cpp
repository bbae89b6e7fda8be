// The name generator: its word lists, the type 7 syllable rules and the shapes of the names given.
#include "game/data/help.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/data/name_lists.h"

namespace ts::game {
namespace {

using names::List;

// One row of the list table. The words in first are compared in order against the head of the
// list, so an empty vector checks none of them.
struct ListCase {
    const char* name;
    List list;
    size_t size;
    std::vector<std::string_view> first;
    bool mayHoldEmpty;
};

TEST(NameLists, SizesFirstEntriesAndPlainWords) {
    using namespace names;
    const ListCase cases[] = {
        {"first names A", kFirstNamesA, 321, {"Alicia", "Amanda", "Amy", "Angela"}, false},
        {"first names B", kFirstNamesB, 386, {"Aaliyah", "Abby", "Abigail", "Addison"}, false},
        {"first names C", kFirstNamesC, 280, {"Aaron", "Adam", "Alan", "Albert"}, false},
        {"first names D", kFirstNamesD, 320, {"Aaron", "Abraham", "Adam", "Adrian"}, false},
        {"surnames", kSurnames, 828, {"Abbott", "Adams", "Adkins", "Aguirre"}, false},
        {"fantasy E", kFantasyNamesE, 534, {"Aerilaya", "Aelrie", "Aelua", "Aelynthi"}, false},
        {"fantasy F", kFantasyNamesF, 561, {"Adorellan", "Abarat", "Adamar", "Adresin"}, false},
        {"family starts", kFamilyStarts, 98, {"Ad", "Al", "Ae", "An"}, false},
        {"family ends", kFamilyEnds, 100, {"beros", "bella"}, false},
        {"syllable starts", kSyllableStarts, 29, {"gh", "br", "c", "cr"}, true},
        {"first vowels", kFirstVowels, 35, {"a", "e", "ae", "ao", "ai", "au", "uo"}, false},
        {"middles", kMiddles, 82, {"cr", "cz", "dr", "gr"}, true},
        {"second vowels", kSecondVowels, 22, {}, true},
        {"endings", kEndings, 10, {"ks", "l", "ls", "n", "d", "ds", "k", "ns", "ts", "x"}, false},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // This must stop the test on a mismatch, because the next line steps first.size() entries
        // into the list and would run past the end of a shorter one.
        ASSERT_EQ(c.list.size(), c.size);
        EXPECT_EQ(std::vector<std::string_view>(c.list.begin(), c.list.begin() + c.first.size()), c.first);
        bool empty = false;
        for (std::string_view w : c.list) {
            empty = empty || w.empty();
            for (char ch : w)
                EXPECT_TRUE((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) << '"' << w << '"';
        }
        // The comparison works both ways: a list marked true has to hold an empty word, and a
        // stray empty word in the others fails.
        EXPECT_EQ(empty, c.mayHoldEmpty);
    }
    // Names are told apart within a list; the vowel lists repeat by design.
    for (List list : {kFirstNamesA, kFirstNamesB, kFirstNamesC, kFirstNamesD, kSurnames, kFantasyNamesE,
                      kFantasyNamesF, kFamilyStarts, kFamilyEnds})
        EXPECT_EQ(std::set<std::string_view>(list.begin(), list.end()).size(), list.size()) << list.front();
    // After its seven pairs the first vowels run a, e, i, o, u over and over.
    for (size_t i = 7; i < kFirstVowels.size(); ++i)
        EXPECT_EQ(kFirstVowels[i], std::string_view("aeiou").substr((i - 7) % 5, 1)) << i;
    // The table row for this list gives no first words because the whole list is compared here,
    // including its single empty entry and its repeats.
    EXPECT_EQ(std::vector<std::string_view>(kSecondVowels.begin(), kSecondVowels.end()),
              (std::vector<std::string_view>{"a", "e", "i", "",  "a", "e",  "i",  "o",  "u",  "o",  "u",
                                             "a", "e", "i", "o", "u", "oi", "ie", "ai", "ei", "eo", "ui"}));
}

// Draws many invented names and checks the parts before they are joined. An empty start with an
// empty middle also counts as equal, so that pair must not come out either.
TEST(GiveAName, TypeSevenMiddleIsNeverTheStartOrTheEnding) {
    Random random(7);
    int emptyMiddles = 0;
    for (int i = 0; i < 20000; ++i) {
        const names::InventedName n = names::drawInventedName(random);
        ASSERT_NE(n.middle, n.start) << n.word();
        ASSERT_NE(n.middle, n.ending) << n.word();
        // An empty middle comes with the second vowel "a". With any other middle the second vowel
        // must have text, although kSecondVowels itself holds an empty entry that a plain draw
        // could pick.
        if (n.middle.empty()) {
            ++emptyMiddles;
            EXPECT_EQ(n.secondVowel, "a");
        } else {
            EXPECT_FALSE(n.secondVowel.empty()) << n.word();
        }
    }
    EXPECT_GT(emptyMiddles, 0);  // the empty-middle rule was reached
}

// The words of a name: one, or two around a single space (nullopt for any other shape).
std::optional<std::vector<std::string>> oneOrTwoWords(const std::string& name) {
    // A name without a space, even an empty one, comes back as one word. "Amy " would give "Amy"
    // and "", and the empty half then fails the set lookups of the caller, since those lists hold
    // no empty word.
    const size_t space = name.find(' ');
    if (space == std::string::npos)
        return std::vector<std::string>{name};
    if (name.find(' ', space + 1) != std::string::npos)
        return std::nullopt;
    return std::vector<std::string>{name.substr(0, space), name.substr(space + 1)};
}

TEST(GiveAName, NamesComeBackWholeOrAsOneOfTheirWords) {
    Random random(18);
    // Types 1 to 3: a given name, a surname, or both with one space; both about 2 times in 9.
    for (int type = 1; type <= 3; ++type) {
        const List given = type == 1   ? names::kFirstNamesA
                           : type == 2 ? names::kFirstNamesB
                                       : names::kFirstNamesC;
        // The sets hold views into the global lists, so no text is copied and a lookup by
        // std::string compares contents.
        const std::set<std::string_view> givenSet(given.begin(), given.end());
        const std::set<std::string_view> surnames(names::kSurnames.begin(), names::kSurnames.end());
        int whole = 0;
        constexpr int kDraws = 9000;
        for (int i = 0; i < kDraws; ++i) {
            const std::string name = Help::GiveAName(type, random);
            const auto found = oneOrTwoWords(name);
            ASSERT_TRUE(found) << name;
            const std::vector<std::string>& words = *found;
            if (words.size() == 2) {
                ++whole;
                EXPECT_TRUE(givenSet.count(words[0]) && surnames.count(words[1])) << name;
            } else {
                // A single word may come from either list, and a word found in both is accepted
                // without asking which one it was drawn from.
                EXPECT_TRUE(givenSet.count(words[0]) || surnames.count(words[0])) << name;
            }
        }
        // The expected count is 9000 * 2 / 9 = 2000, so 1850 to 2150 passes. The margin is nearly
        // four standard deviations (about 39 each), wide enough for chance but too narrow for a
        // share such as 1/4, which gives 2250.
        EXPECT_NEAR(whole, kDraws * 2 / 9, 150) << "type " << type;
    }
    // Types 0 and -3 have no list and fall back to "No Name", which is cut into words like a real
    // name. The set must match exactly, so all three shapes have to turn up in the 400 draws and
    // nothing else may.
    const std::set<std::string> noName = {"No Name", "No", "Name"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Help::GiveAName(0, random));
        seen.insert(Help::GiveAName(-3, random));
    }
    EXPECT_EQ(seen, noName);
    // Type 7 gives one invented word without a space. For types 5 and 6, which i % 2 alternates
    // between, only the shape is checked here.
    for (int i = 0; i < 200; ++i) {
        const std::string seven = Help::GiveAName(7, random);
        EXPECT_FALSE(seven.empty());
        EXPECT_EQ(seven.find(' '), std::string::npos);
        EXPECT_TRUE(oneOrTwoWords(Help::GiveAName(5 + i % 2, random)));
    }
}

}  // namespace
}  // namespace ts::game
