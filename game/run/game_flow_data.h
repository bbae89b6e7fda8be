#pragma once
// GameFlowData: the one long-lived catalogue and hand-over object of the game. It
// is created with the first scene and survives every scene load (later copies, say
// the one in a scene loaded again, destroy themselves as they wake). It holds what
// several scenes share: the catalogues of levels, dolls, vehicles, kits and props,
// the achievements, the level chosen for the next game scene, the language packs
// and the one in use, and the countdown of today's Online daily mission.
//
// Catalogues hold template names, not objects: an entry names a template of the
// registry (engine/core/templates.h) together with what the lists and the shop show
// without building it. To spawn the doll of id 3:
//
//     if (const CatalogueEntry* e = getPrefab(flow->dollPoolPrefab, 3))
//         world.spawn(e->templateName, position, euler);
//
// Texts shown to the player come from the selected pack by key; a key the pack
// lacks reads as "".
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "engine/store/json.h"
#include "game/data/shop_type.h"

namespace ts {
class Prefs;
}

namespace ts::game {

class AlertBuyItem;

// One item of a catalogue.
struct CatalogueEntry {
    std::string templateName;  // the template that builds it ("doll3", "level12")
    int id = 0;                // catalogue id; a level's levelID
    int price = 0;             // coins
    std::string itemName;      // display name; a level's levelName
};
using CataloguePool = std::vector<CatalogueEntry>;

// The first entry of `pool` with this id, or nullptr when there is none.
const CatalogueEntry* getPrefab(const CataloguePool& pool, int id);

// One achievement: a running total climbing a ladder of tiers. Its progress is saved
// under `achiePref` as "total:state:rewardCount" (default "0:0:0"); the state is 0
// collecting, 1 reward waiting, 2 complete.
struct GameAchievement {
    std::string achieName;
    int achieID = 0;
    std::vector<std::int32_t> achieAmount;  // target of each tier (one more than maxRewardCount)
    std::vector<std::int32_t> achieReward;  // coins of each tier (likewise)
    std::string achiePref;
    int maxRewardCount = 0;
    int achieState = 0;  // copy of CurrentState, refreshed every frame

    std::int64_t currentPlayingAmount(const Prefs& prefs) const;
    int CurrentState(const Prefs& prefs) const;
    int RewardCount(const Prefs& prefs) const;
    // Adds to the total; reaching the current tier's target makes the reward collectable.
    // Nothing once complete. True when the reward now waits (the toast shows again on every
    // report until it is taken).
    bool UpdateAchievement(Prefs& prefs, std::int64_t amount) const;
    // The reward of the current tier waits (state 1).
    bool CheckAchievement(const Prefs& prefs) const;
    // Every tier's reward is taken.
    bool IsMaxReward(const Prefs& prefs) const;
    // Takes the waiting reward: the next tier, or complete after the last. The total is never
    // reset, so a total already past the next target leaves that reward waiting at once.
    // Returns the coins it is worth (0, and nothing changes, when no reward waits).
    std::int32_t TakeReward(Prefs& prefs) const;
    // The current tier's target and reward; the entry after the last tier once complete.
    std::int32_t tierTarget(const Prefs& prefs) const;
    std::int32_t tierReward(const Prefs& prefs) const;
    // The description key of the id ("" for an id the game does not report to).
    std::string achieDesc() const;
    // The pack's description, with the current tier's target as {0}; "Test Description" for an
    // id without a key.
    std::string detailDesc(const Prefs& prefs, const Json& pack) const;
};

class GameFlowData : public Component {
public:
    // The registered object, or nullptr.
    static GameFlowData* instance();
    // As instance(), but when none is registered yet the first GameFlowData of the world is
    // taken and registered.
    static GameFlowData* instance(World& world);

    // --- catalogues (filled by whoever builds the object) --------------------------------
    // The level the next game scene spawns; the menu sets it when a level is chosen.
    CatalogueEntry levelPrefab;
    // The chosen level is played as a free trial (an advert paid for it; it is not owned).
    bool isFreeTrial = false;
    // Sorted by price when the object wakes (SortLevels).
    CataloguePool levelList;
    CataloguePool dollPoolPrefab, vehiclePoolPrefab, kitPoolPrefab, propPoolPrefab;
    // The pool of a kind of item: dolls, vehicles, kits, props or levels; nullptr for the others.
    const CataloguePool* pool(SHOP_TYPE type) const;
    std::vector<GameAchievement> achievementPool;

    // Set by the game scene before it loads the menu: the menu then opens on the level list.
    bool loadLevelsList = false;

    // The purchase confirmation shared by the menu's level list and the in-run item lists.
    Ref<AlertBuyItem> alertBuyItem;

    // --- language packs ------------------------------------------------------------------
    // Each an object of text key → text; empty when its file is missing or malformed.
    Json langEN = Json::object(), langRUS = Json::object(), langGER = Json::object(),
         langSPN = Json::object(), langITA = Json::object(), langCN = Json::object();
    Json selectedLangpack = Json::object();
    // The pack files, relative to the content folder.
    std::string langEngPack = "lang/en.json", langRusPack = "lang/ru.json", langGerPack = "lang/de.json",
                langSpnPack = "lang/es.json", langItaPack = "lang/it.json", langChiPack = "lang/zh.json";

    // Seconds of play still needed for today's Online mission; counts down in real time,
    // so it keeps going while the game is paused.
    int onlineTimePlay = 0;

    // Exchange sort by ascending price. Levels of equal price are never swapped with each
    // other directly, so they need not keep their order.
    void SortLevels();
    // Parses the six packs and selects one by the app's language.
    void LoadLanguagleFile();
    // The pack for a language code: zh, de, it, ru and es have their own, any other gets English.
    const Json& packFor(std::string_view language) const;
    // Selects the pack to show: --lang's language for the launch it was given to, else the one
    // chosen in the settings, else the system's.
    void selectLanguage();
    // (Re)starts the Online countdown, unless today's Online mission is already done.
    void CheckOnlineTime();

    // The selected pack's text for `key`; "" when the pack lacks it.
    std::string text(std::string_view key) const;

    // Reports `amount` to every achievement of the pool with this id; a reward that waits
    // shows the toast, and the open achievements panel is refreshed.
    void UpdateAchievement(int id, std::int64_t amount);
    // Takes the waiting reward of the achievements with this id and pays its coins.
    void TakeAchievement(int id);
    // Whether the first achievement with this id is complete / has a reward waiting (false when
    // none has the id).
    bool IsMaxReward(int id) const;
    bool CheckAchievement(int id) const;
    // How many achievements are complete.
    int CountComplete() const;
    // Shows the achievement toast on the menu (nothing where there is no toast).
    void GetAchieNotification();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    bool isInstance() const;
    // The first object takes the instance and is kept across scene loads; as it does, the
    // language files are loaded.
    void onRegistered();
    Routine onlineCountdown();

    RoutineHandle onlineRoutine_;
    Event<std::int32_t, std::int32_t>::Handle achievementReport_ = 0;
    inline static AppSingleton<GameFlowData> instance_{&GameFlowData::onRegistered};
};

// --- texts ------------------------------------------------------------------------------------

// The pack's text for `key`; "" when the pack lacks it or it is no string.
std::string langText(const Json& pack, std::string_view key);
// The selected pack's text for `key`; "" while there is no game flow data yet.
std::string selectedText(std::string_view key);
// The pack key of a catalogue item's shown name ("levelname_3", "vehiclename_0", "kitname_2",
// "propname_5"); empty for dolls, whose names are names and read the same in every language.
std::string itemNameKey(SHOP_TYPE type, int id);
// A catalogue item's name as the player sees it: the selected pack's text for its key, or the
// catalogue's own (English) name where the pack has none or English names the key otherwise.
std::string itemText(SHOP_TYPE type, int id, const std::string& catalogueName);
std::string itemText(SHOP_TYPE type, const CatalogueEntry& entry);
// `format` with each "{N}" replaced by args[N]; a placeholder with no argument stays as written.
std::string formatText(std::string_view format, std::initializer_list<std::string> args);

// Parses a language file: one JSON object of key → text. A missing or malformed file, or a
// value that is no string, is reported in one log line naming the file (and the key) and left
// out: the result is always an object, empty at worst.
Json loadLanguagePack(const std::filesystem::path& file);
// The same for a pack's text; `name` names it in the log lines.
Json parseLanguagePack(std::string_view text, const std::string& name);

// The folder of the game's data files (content/): found next to or above the executable, then
// above the working folder, then in the source tree the game was built from. Empty (and logged
// once) when there is none.
const std::filesystem::path& contentFolder();

}  // namespace ts::game
