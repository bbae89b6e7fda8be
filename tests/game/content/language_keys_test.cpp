// The language packs against the code that reads them: every key the game asks for is in all six
// packs, and the packs are translations of English, not copies of it.
//
// The keys are found in the game's own sources rather than in a list kept beside them: a list is
// one more thing to forget, while the sources are what actually runs. Each call that reads a text
// (selectedText, langText, a flow's text) is taken apart; a literal key, or the literals of a
// `cond ? "a" : "b"`, is taken as it stands. A call whose key is worked out at run time must be
// listed below with the place its keys come from (a table in the file, the literals a helper is
// called with, the returns of a function, or the game's own tables and catalogues) — an unlisted
// one fails the test, so no reader of texts goes unseen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/app_info.h"
#include "engine/store/json.h"
#include "game/content/catalogue.h"
#include "game/content/editor/editor_kinds.h"
#include "game/content/kits/kits.h"
#include "game/content/levels/levels.h"
#include "game/content/progression/achievement_data.h"
#include "game/content/props/props.h"
#include "game/content/vehicles/vehicles.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/zeb_notification.h"
#include "game/run/game_flow_data.h"
#include "game/run/try_doll.h"
#include "game/screens/ingame_keys.h"
#include "game/screens/ingame_multilang.h"

namespace ts::game {
namespace {

namespace fs = std::filesystem;

const char* const kLanguages[] = {"en", "de", "es", "it", "ru", "zh"};

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Json readPack(const std::string& language) {
    return Json::parse(readFile(fs::path(TS_SOURCE_DIR) / "content/lang" / (language + ".json")));
}

// The source with its comments blanked out (strings and line breaks kept, so positions and line
// numbers still hold).
std::string withoutComments(const std::string& s) {
    std::string out = s;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"' || s[i] == '\'') {
            const char quote = s[i];
            for (++i; i < s.size() && s[i] != quote; ++i)
                i += s[i] == '\\' ? 1 : 0;
        } else if (s.compare(i, 2, "//") == 0) {
            for (; i < s.size() && s[i] != '\n'; ++i)
                out[i] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(s.find("*/", i + 2), s.size() - 2) + 2;
            for (; i < end; ++i)
                out[i] = s[i] == '\n' ? '\n' : ' ';
            --i;
        }
    }
    return out;
}

// The index one past the bracket that closes the one at `open` (strings skipped).
size_t closing(const std::string& s, size_t open) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            for (++i; i < s.size() && s[i] != c; ++i)
                i += s[i] == '\\' ? 1 : 0;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return s.size();
}

// The top-level arguments of the call whose "(" is at `open`, trimmed.
std::vector<std::string> arguments(const std::string& s, size_t open) {
    const size_t end = closing(s, open) - 1;
    std::vector<std::string> args;
    size_t start = open + 1;
    for (size_t i = start; i <= end; ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            for (++i; i < end && s[i] != c; ++i)
                i += s[i] == '\\' ? 1 : 0;
        } else if (c == '(' || c == '{' || c == '[') {
            i = closing(s, i) - 1;
        } else if (c == ',' || i == end) {
            std::string a = s.substr(start, i - start);
            a = std::regex_replace(a, std::regex(R"(^\s+|\s+$)"), "");
            args.push_back(std::regex_replace(a, std::regex(R"(\s+)"), " "));
            start = i + 1;
        }
    }
    return args;
}

const std::regex kLiteral(R"re(^"([A-Za-z0-9_]+)"$)re");
const std::regex kChoice(R"re(^[^?]+\? "([A-Za-z0-9_]+)" : "([A-Za-z0-9_]+)"$)re");
// A parameter as a function declares it ("const std::string& key"), not a key handed over.
const std::regex kDeclaration(R"(^(const )?[A-Za-z_:<>]+[&*]? [A-Za-z_]+$)");
const std::regex kQuoted(R"re("((?:[^"\\]|\\.)*)")re");

// The keys an argument names as it stands; false when it is worked out at run time.
bool literalKeys(const std::string& arg, std::set<std::string>& keys) {
    std::smatch m;
    if (std::regex_match(arg, m, kLiteral)) {
        keys.insert(m[1]);
        return true;
    }
    if (std::regex_match(arg, m, kChoice)) {
        keys.insert(m[1]);
        keys.insert(m[2]);
        return true;
    }
    return false;
}

// The text readers in `code`: selectedText(key), langText(pack, key) and any object's text(key),
// as the reader's name and where its "(" is.
std::vector<std::pair<std::string, size_t>> readers(const std::string& code) {
    static const std::regex reader(R"(((^|[^A-Za-z0-9_])(selectedText|langText)|(->|\.)\s*text)\s*\()");
    std::vector<std::pair<std::string, size_t>> found;
    for (std::sregex_iterator r(code.begin(), code.end(), reader), end; r != end; ++r)
        found.emplace_back((*r)[3].matched ? (*r)[3].str() : "text",
                           static_cast<size_t>(r->position() + r->length() - 1));
    return found;
}

struct Source {
    std::string path;  // from the source root
    std::string text;  // comments blanked
    int line(size_t at) const {
        return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    }
};

// The {…} block that first follows `marker` in the source (a table's entries, a function's body).
std::string blockAfter(const Source& src, const std::string& marker) {
    const size_t at = src.text.find(marker);
    const size_t open = at == std::string::npos ? at : src.text.find('{', at);
    EXPECT_NE(open, std::string::npos) << src.path << " has no \"" << marker << "\" {…}";
    return open == std::string::npos ? std::string() : src.text.substr(open, closing(src.text, open) - open);
}

// The n-th string literal of each innermost {…} entry of the table that follows `marker`.
std::set<std::string> tableField(const Source& src, const std::string& marker, size_t n) {
    std::set<std::string> keys;
    const std::string table = blockAfter(src, marker);
    const std::regex entry(R"(\{[^{}]*\})");
    for (std::sregex_iterator e(table.begin(), table.end(), entry), end; e != end; ++e) {
        const std::string body = e->str();
        std::vector<std::string> quoted;
        for (std::sregex_iterator q(body.begin(), body.end(), kQuoted); q != end; ++q)
            quoted.push_back((*q)[1]);
        if (quoted.size() > n && !quoted[n].empty())
            keys.insert(quoted[n]);
    }
    EXPECT_FALSE(keys.empty()) << src.path << ": no keys in the table \"" << marker << "\"";
    return keys;
}

// The literals the function whose definition starts at `signature` returns.
std::set<std::string> returns(const Source& src, const std::string& signature) {
    std::set<std::string> keys;
    const std::string body = blockAfter(src, signature);
    const std::regex ret(R"re(return "([A-Za-z0-9_]+)")re");
    for (std::sregex_iterator r(body.begin(), body.end(), ret), end; r != end; ++r)
        keys.insert((*r)[1]);
    EXPECT_FALSE(keys.empty()) << src.path << ": \"" << signature << "\" returns no key";
    return keys;
}

// The literal keys a helper of the file is called with at argument `n`; a call with a key worked
// out at run time is a fault of its own.
std::set<std::string> calledWith(const Source& src, const std::string& helper, size_t n,
                                 std::vector<std::string>& unseen) {
    std::set<std::string> keys;
    const std::regex call("(^|[^A-Za-z0-9_>.:])" + helper + R"(\s*\()");
    for (std::sregex_iterator c(src.text.begin(), src.text.end(), call), end; c != end; ++c) {
        const size_t open = static_cast<size_t>(c->position() + c->length() - 1);
        const std::vector<std::string> args = arguments(src.text, open);
        if (args.size() <= n || std::regex_match(args[n], kDeclaration))
            continue;  // the helper's own definition
        if (!literalKeys(args[n], keys))
            unseen.push_back(src.path + ":" + std::to_string(src.line(open)) + " " + helper + "(… " +
                             args[n]);
    }
    EXPECT_FALSE(keys.empty()) << src.path << ": \"" << helper << "\" is called with no key";
    return keys;
}

std::set<std::string> catalogueNameKeys() {
    registerCatalogueContent();
    const Json english = readPack("en");
    std::set<std::string> keys;
    const std::pair<SHOP_TYPE, const CataloguePool*> pools[] = {{SHOP_TYPE::LEVEL, &levelCatalogue()},
                                                                {SHOP_TYPE::VEHICLE, &vehicleCatalogue()},
                                                                {SHOP_TYPE::KIT, &kitCatalogue()},
                                                                {SHOP_TYPE::PROP, &propCatalogue()}};
    for (const auto& [type, pool] : pools) {
        EXPECT_FALSE(pool->empty()) << toString(type);
        for (const CatalogueEntry& e : *pool) {
            keys.insert(itemNameKey(type, e.id));
            // English names the item as the catalogue does, or the translations never show.
            EXPECT_EQ(langText(english, itemNameKey(type, e.id)), e.itemName) << itemNameKey(type, e.id);
        }
    }
    return keys;
}

// A reader whose key is worked out at run time, and where its keys come from.
struct RuntimeKeys {
    std::string path;
    std::string argument;
    std::function<std::set<std::string>(const Source&, std::vector<std::string>& unseen)> keys;
};

std::vector<RuntimeKeys> runtimeKeys() {
    using U = std::vector<std::string>;
    const auto table = [](std::string marker, size_t n) {
        return [=](const Source& s, U&) { return tableField(s, marker, n); };
    };
    const auto returned = [](std::string signature) {
        return [=](const Source& s, U&) { return returns(s, signature); };
    };
    const auto helper = [](std::string name, size_t n) {
        return [=](const Source& s, U& unseen) { return calledWith(s, name, n, unseen); };
    };
    const auto heroes = [](const Source&, U&) {
        std::set<std::string> keys;
        for (int id = 0; id < 12; ++id) {
            if (const std::string key = heroInfoKey(id); !key.empty())
                keys.insert(key);
        }
        return keys;
    };
    const auto none = [](const Source&, U&) { return std::set<std::string>(); };
    const auto settingsPanelKeys = [](const Source& src, U&) {
        std::set<std::string> keys;
        static const std::regex literal(R"re("(settings_[A-Za-z_]+)")re");
        for (std::sregex_iterator m(src.text.begin(), src.text.end(), literal), end; m != end; ++m) {
            if ((*m)[1].str() != "settings_key_")
                keys.insert((*m)[1].str());
        }
        for (std::size_t a = 0; a < kKeyActionCount; ++a)
            keys.insert(std::string("settings_key_") + keyActionName(static_cast<KeyAction>(a)));
        return keys;
    };
    return {
        {"game/rewards/bank_controller.cpp", "key", helper("figureLine", 3)},
        {"game/rewards/lucky_spin_ui.cpp", "key", table("texts[] =", 0)},
        {"game/rewards/lucky_spin_ui.cpp", "kindKey(amount)", returned("const char* kindKey(")},
        {"game/content/editor_scene.cpp", "kinds[n].caption",
         [](const Source&, U&) {
             std::set<std::string> keys;
             for (const EditorKind& k : editorKinds())
                 keys.insert(k.caption);
             return keys;
         }},
        {"game/menu/update_user_info.cpp", "key", helper("tab", 1)},
        {"game/menu/menu_shop_ui.cpp", "tab.key", table("kTabs", 2)},
        {"game/menu/avatar_missions.cpp", "t.key",
         [](const Source& s, U&) {
             std::set<std::string> keys = tableField(s, "kAvatarTexts[] =", 0);
             keys.merge(tableField(s, "kFrameTexts[] =", 0));
             return keys;
         }},
        {"game/menu/menu_ui_controller.cpp", "s.key", table("columns =", 2)},
        {"game/menu/menu_multilang.cpp", "t.key", table("kTexts[] =", 1)},
        {"game/screens/ingame_multilang.cpp", "e.key",
         [](const Source&, U&) {
             std::set<std::string> keys;
             for (const IngameMultilang::Entry& e : IngameMultilang::texts())
                 keys.insert(std::string(e.key));
             return keys;
         }},
        {"game/menu/ingame_shop_ui.cpp", "bannerKey(type)", returned("const char* bannerKey(")},
        {"game/menu/zeb_notification.cpp", "key",
         [](const Source&, U&) {
             std::set<std::string> keys;
             for (int id = -1; id < 8; ++id) {
                 if (const std::string key = ZEB_Notification::textKey(id); !key.empty())
                     keys.insert(key);
             }
             return keys;
         }},
        {"game/menu/alert_buy_item.cpp", "key", helper("text", 0)},
        // The settings panel reads its captions through small helpers and a table of its own: every
        // settings_ text the file names, and each run action's key row.
        {"game/settings/settings_panel.cpp", "key", settingsPanelKeys},
        {"game/settings/settings_panel.cpp", "on ? onKey : offKey", settingsPanelKeys},
        // Quick equip's texts are read through equipText, called in its two files.
        {"game/equip/quick_equip.cpp", "key",
         [](const Source& s, U& unseen) {
             std::set<std::string> keys = calledWith(s, "equipText", 0, unseen);
             const fs::path ui = fs::path(TS_SOURCE_DIR) / "game/equip/quick_equip_ui.cpp";
             const Source other{"game/equip/quick_equip_ui.cpp", withoutComments(readFile(ui))};
             keys.merge(calledWith(other, "equipText", 0, unseen));
             return keys;
         }},
        {"game/run/try_doll.cpp", "heroInfoKey(dollId)", heroes},
        {"game/run/game_controller.cpp", "key", heroes},
        {"game/run/power_bar.cpp", "captionKey", helper(R"(skinButton<\w+>)", 4)},
        {"game/run/unlock_mission.cpp", "text->key", table("kTexts[] =", 0)},
        // The achievements' descriptions, the catalogue's names, and the readers themselves
        // (selectedText and GameFlowData::text hand their key on).
        {"game/run/game_flow_data.cpp", "key",
         [](const Source&, U&) {
             std::set<std::string> keys = catalogueNameKeys();
             for (const auto& [id, key] : achievementDescriptionKeys())
                 keys.insert(key);
             return keys;
         }},
        {"game/run/game_flow_data.cpp", "selectedLangpack, key", none},
        {"game/run/game_flow_data.cpp", "pack, key", none},
    };
}

struct Scan {
    std::map<std::string, std::vector<std::string>> keys;  // key → where it is read
    std::vector<std::string> unseen;                       // readers of keys nobody can list
};

// Every text key the game's sources read.
Scan scanSources() {
    Scan scan;
    std::vector<Source> sources;
    const fs::path root(TS_SOURCE_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root / "game")) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".cpp" || ext == ".h")
            sources.push_back(
                {fs::relative(entry.path(), root).generic_string(), withoutComments(readFile(entry.path()))});
    }
    EXPECT_GT(sources.size(), 100u);
    std::vector<RuntimeKeys> runtime = runtimeKeys();
    std::vector<bool> used(runtime.size(), false);

    // A content file's field reader (level_data.cpp's `f.text`) reads no language texts.
    for (const Source& src : sources) {
        for (const auto& [name, open] : readers(src.text)) {
            if (src.path == "game/content/levels/level_data.cpp" && name != "selectedText" &&
                name != "langText")
                continue;
            const std::vector<std::string> args = arguments(src.text, open);
            const size_t n = name == "langText" ? 1 : 0;
            if (args.size() <= n || args[n].empty())
                continue;  // a label's text()
            if (std::regex_match(args[n], kDeclaration))
                continue;  // the reader's own declaration
            const std::string where = src.path + ":" + std::to_string(src.line(open));
            std::set<std::string> keys;
            if (!literalKeys(args[n], keys)) {
                const std::string argument = name == "langText" ? args[0] + ", " + args[1] : args[n];
                bool listed = false;
                for (size_t i = 0; i < runtime.size(); ++i) {
                    if (runtime[i].path != src.path ||
                        (runtime[i].argument != argument && runtime[i].argument != args[n]))
                        continue;
                    if (!used[i])
                        keys.merge(runtime[i].keys(src, scan.unseen));
                    used[i] = listed = true;
                }
                if (!listed)
                    scan.unseen.push_back(where + " reads the key " + argument);
            }
            for (const std::string& k : keys)
                scan.keys[k].push_back(where);
        }
    }
    for (size_t i = 0; i < runtime.size(); ++i)
        EXPECT_TRUE(used[i]) << runtime[i].path << " no longer reads " << runtime[i].argument
                             << "; take it off the list";
    return scan;
}

// Whether a translation keeps English's spaces at its ends. A translation that ends on a
// full-width mark ("名称：") needs no space after it.
bool keepsEndSpaces(const std::string& text, const std::string& en) {
    const auto starts = [](const std::string& t) { return !t.empty() && t.front() == ' '; };
    const auto ends = [](const std::string& t) { return !t.empty() && t.back() == ' '; };
    const bool fullWidth = text.size() >= 3 && static_cast<unsigned char>(text[text.size() - 3]) == 0xEF;
    return starts(text) == starts(en) && (ends(text) == ends(en) || (ends(en) && fullWidth));
}

// Every key the code reads is in every pack, with text in it ("coinamount" apart, which is blank
// in every pack: it is glued between a number and a word).
TEST(LanguageKeys, EveryKeyTheCodeReadsIsInEveryPack) {
    const Scan scan = scanSources();
    for (const std::string& u : scan.unseen)
        ADD_FAILURE() << u << ": list where its keys come from in runtimeKeys()";
    ASSERT_GT(scan.keys.size(), 200u);
    for (const char* language : kLanguages) {
        const Json pack = readPack(language);
        for (const auto& [key, where] : scan.keys) {
            EXPECT_TRUE(pack.contains(key))
                << language << " lacks \"" << key << "\", read at " << where.front();
            if (!pack.contains(key))
                continue;
            if (key == "coinamount")
                EXPECT_EQ(pack[key].get<std::string>(), "") << language;
            else
                EXPECT_NE(pack[key].get<std::string>(), "") << language << " \"" << key << "\" is blank";
        }
    }
}

// The scan sees keys however a reader spells them, and flags one it cannot follow.
TEST(LanguageKeys, TheScanFollowsLiteralsChoicesAndTablesAndFlagsTheRest) {
    const std::string code = withoutComments(R"(
        // selectedText("commented_out")
        a = selectedText("plain");
        b = langText(pack, ready ? "when_yes" : "when_no");
        c = flow->text(std::string("built_") + id);
        d = label->text();
        constexpr Row kRows[] = {{&M::a, "nameA", "row_a"}, {&M::b, "nameB", "row_b"}};
    )");
    std::set<std::string> keys;
    std::vector<std::string> dynamic;
    for (const auto& [name, open] : readers(code)) {
        const std::vector<std::string> args = arguments(code, open);
        const size_t n = name == "langText" ? 1 : 0;
        if (args.size() > n && !args[n].empty() && !literalKeys(args[n], keys))
            dynamic.push_back(args[n]);
    }
    EXPECT_EQ(keys, (std::set<std::string>{"plain", "when_yes", "when_no"}));
    EXPECT_EQ(dynamic, std::vector<std::string>{"std::string(\"built_\") + id"});
    EXPECT_EQ(tableField({"t.cpp", code}, "kRows[] =", 1), (std::set<std::string>{"row_a", "row_b"}));
}

// The other packs are translations: a text equal to English's is a text left untranslated, but
// for the words and names listed here, which read the same in that language. Spaces at either
// end are kept as English has them, since those texts are glued to a name or a number.
TEST(LanguageKeys, EveryPackIsATranslationOfEnglish) {
    const std::set<std::pair<std::string, std::string>> sameWord = {
        {"de", "editor_kind0"},        // Block
        {"de", "editor_cardname"},     // Name:
        {"es", "totalscore"},          // Total
        {"es", "kit"},                 // Kit
        {"it", "kit"},                 // Kit
        {"es", "no"},                  // No
        {"it", "no"},                  // No
        {"it", "tomenu"},              // Menu
        {"de", "vehiclename_2"},       // BMX
        {"es", "vehiclename_2"},       // BMX
        {"it", "vehiclename_2"},       // BMX
        {"ru", "vehiclename_2"},       // BMX
        {"de", "vehiclename_6"},       // Chopper
        {"es", "vehiclename_6"},       // Chopper
        {"it", "vehiclename_6"},       // Chopper
        {"de", "vehiclename_9"},       // Tourer
        {"de", "vehiclename_10"},      // Superbike
        {"es", "vehiclename_10"},      // Superbike
        {"it", "vehiclename_10"},      // Superbike
        {"it", "vehiclename_11"},      // Cabriolet
        {"de", "settings_system"},     // System
        {"de", "settings_key_pause"},  // Pause
    };
    const Json english = readPack("en");
    ASSERT_TRUE(english.contains("coinamount"));
    EXPECT_EQ(english["coinamount"], "");
    for (const char* language : kLanguages) {
        if (std::string(language) == "en")
            continue;
        const Json pack = readPack(language);
        for (const auto& [key, value] : english.items()) {
            if (!pack.contains(key) || !pack[key].is_string())
                continue;  // the placeholder test in game_flow_data_test reports it
            const std::string en = value.get<std::string>();
            const std::string text = pack[key].get<std::string>();
            const bool listed = sameWord.count({language, key}) > 0;
            if (!en.empty()) {
                EXPECT_EQ(text == en, listed) << language << " \"" << key << "\": \"" << text
                                              << (listed ? "\" is listed as the same word" : "\" is English");
            }
            EXPECT_TRUE(keepsEndSpaces(text, en))
                << language << " \"" << key << "\": \"" << text << "\" drops or adds a space at an end";
        }
    }
}

// The shop, the level list and the prizes name an item in the player's language; an item whose
// catalogue name is not the one English gives its key (a level renamed, another id) keeps the
// catalogue's name, and dolls keep theirs everywhere.
TEST(LanguageKeys, ItemNamesFollowThePackWhileEnglishNamesTheSameItem) {
    World world;
    world.system<AppInfo>().language = "ru";
    world.createObject("PlayerPersistentData")->addComponent<PlayerPersistentData>();
    {
        World::BuildScope scope(world);
        world.createObject("GameFlowData")->addComponent<GameFlowData>();
    }
    const GameFlowData* flow = GameFlowData::instance();
    ASSERT_NE(flow, nullptr);
    const Json& ru = flow->langRUS;
    struct Case {
        SHOP_TYPE type;
        CatalogueEntry entry;
        std::string shown;
    };
    const Case cases[] = {
        {SHOP_TYPE::LEVEL, {"level3", 3, 900, "Sandpits"}, langText(ru, "levelname_3")},
        {SHOP_TYPE::VEHICLE, {"vehicle8", 8, 4000, "School Bus"}, langText(ru, "vehiclename_8")},
        {SHOP_TYPE::KIT, {"kit0", 0, 400, "Cherry Bomb"}, langText(ru, "kitname_0")},
        {SHOP_TYPE::PROP, {"prop4", 4, 1000, "Explosive Barrel"}, langText(ru, "propname_4")},
        {SHOP_TYPE::LEVEL, {"level3", 3, 900, "Level 3"}, "Level 3"},      // renamed
        {SHOP_TYPE::LEVEL, {"level77", 77, 900, "Moonbase"}, "Moonbase"},  // no key
        {SHOP_TYPE::DOLL, {"doll5", 5, 6500, "Captain Barnacle"}, "Captain Barnacle"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.shown.empty()) << c.entry.itemName;
        EXPECT_EQ(itemText(c.type, c.entry), c.shown) << c.entry.itemName;
    }
    EXPECT_NE(itemText(SHOP_TYPE::LEVEL, cases[0].entry), "Sandpits");
}

}  // namespace
}  // namespace ts::game
