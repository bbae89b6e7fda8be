// tumblestick_crashtest: the kill test. Over and over, a child process opens one data folder the
// way the game does (the preference store, the player's data) and saves into it as fast as it can
// through the game's own save paths: single preferences (the coins, the player's name), the end of
// a run (some thirty keys in one batch), a daily mission collected and the mission chest opened,
// the login calendar's day collected, the quick-equip loadouts ("PlayerPack.json"), the custom
// maps ("LevelEditor.json"), the loadouts' pictures ("ScreenShot_" + slot + ".png"), an achievement's
// reward collected (the tier taken and the coins paid), the score boards ("HighestScore.json",
// "BestScore.json"), the lucky wheel's item prize and the coin bank's daily slot filled or emptied
// (the coins moved between the balance and the slot). At a random moment the child is killed with SIGKILL;
// then the folder is opened again and checked: the store passes SQLite's integrity check and opens as a file
// store, every file reads, nothing was moved aside, the keys of one batch agree, and every save the child
// reported as finished is there (or the one it was making when it died, which may or may not have landed).
//
//   tumblestick_crashtest [--kills N] [--seed S] [--max-delay-ms M] [--dir DIR]
//
// N kills (default 1000) on one folder, each after a delay of 0 to M ms (default 25) once the
// child has opened its saves (every tenth counted from its start instead, so some land while the
// store opens). Without --dir a fresh temporary folder is used and removed when every
// kill passed. Prints one line per fault and a summary; exit 1 when anything was lost or damaged.
//
// The child reports over a pipe, one line each: "ready", then "B target seq" before a save and
// "D target seq" once it has returned, so the parent knows what must be on disk.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "engine/store/png.h"
#include "engine/store/storage.h"
#include "game/data/json_helper.h"
#include "game/data/player_persistent_data.h"
#include "game/editor/game_data_editor_mode.h"
#include "game/menu/daily_mission_item.h"
#include "game/menu/daily_mission_ui.h"
#include "game/rewards/bank_deposit_slot.h"
#include "game/rewards/bank_table.h"
#include "game/rewards/daily_reward_ui.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/services/analytics_manager.h"
#include "game/services/capture.h"
#include "game/services/remote_config.h"
#include "game/services/take_screen_shot.h"

namespace fs = std::filesystem;
using namespace ts;
using namespace ts::game;

namespace {

constexpr int kPackSlots = 4;
constexpr int kMaps = 3;
constexpr int kRunLevels = 20;  // best scores saved by one end of a run
constexpr int kPictureSide = 24;
constexpr int kThumbnailSide = 250;  // a map's thumbnail, as the editor's save writes it
constexpr int kObjectSlots = 3;      // objects created, moved and deleted one by one
constexpr int kBatchObjects = 6;     // objects written together by one save of the editor
constexpr int kPrizeItems = 40;      // props the lucky wheel hands out, over and over
constexpr int32_t kObjectMap = 10;   // the map whose objects are upserted one by one
constexpr int32_t kBatchMap = 11;    // the map the editor saves whole
constexpr int kCollectDays = 3650;   // days of the calendar the collects cycle through
constexpr int kBoardUsers = 3;       // rows of the highest-score board, upserted over and over
constexpr int kBestLevels = 2;       // level boards of "BestScore.json" …
constexpr int kBestUsers = 2;        // … with this many rows each
constexpr int32_t kBestFirstLevel = 5;

// A placed object as save `seq` writes it: its position, rotation and spin carry the number.
ObjectMapInfo objectOf(int32_t idObject, int32_t seq) {
    ObjectMapInfo obj;
    obj.idObject = idObject;
    obj.idClassified = idObject % 17;
    obj.isExist = true;
    obj.objectmap = ObjectMap::BOTH_SCALE_ROTATE;
    obj.posObject = {static_cast<float>(seq % 100000), 2, 0};
    obj.rotObject = {0, 0, static_cast<float>(seq % 360)};
    obj.scaleObject = {1, 1, 1};
    obj.sawRotate = seq;
    return obj;
}

bool objectIsWhole(const ObjectMapInfo& obj) {
    const ObjectMapInfo expected = objectOf(obj.idObject, obj.sawRotate);
    return Json(obj) == Json(expected);
}

// The editor's save of a whole map: every object rewritten, in one batch.
std::vector<ObjectMapInfo> batchOf(int32_t seq) {
    std::vector<ObjectMapInfo> objs;
    for (int32_t id = 1; id <= kBatchObjects; ++id)
        objs.push_back(objectOf(id, seq));
    return objs;
}

std::string numbered(const char* stem, int n) {
    return stem + std::to_string(n);
}

// The picture of loadout slot n, as the pack editor's save names it.
std::string picturePath(int n) {
    return TakeScreenShot::FileFor(n);
}

// The picture saved by save `seq`: every pixel carries the number, so a mix of two saves shows.
Image pictureOf(int32_t seq, int side = kPictureSide) {
    Image image;
    image.width = side;
    image.height = side;
    image.rgba.resize(static_cast<size_t>(side * side * 4));
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
        const auto u = static_cast<uint32_t>(seq);
        image.rgba[i] = static_cast<uint8_t>(u);
        image.rgba[i + 1] = static_cast<uint8_t>(u >> 8);
        image.rgba[i + 2] = static_cast<uint8_t>(u >> 16);
        image.rgba[i + 3] = static_cast<uint8_t>(0x80 | ((u >> 24) & 0x7f));
    }
    return image;
}

// The number a picture carries; nullopt when its pixels disagree.
std::optional<int32_t> seqOfPicture(const Image& image, int side) {
    if (image.width != side || image.height != side || image.rgba.size() < 4)
        return std::nullopt;
    const uint32_t u = image.rgba[0] | (image.rgba[1] << 8) | (image.rgba[2] << 16) |
                       (static_cast<uint32_t>(image.rgba[3] & 0x7f) << 24);
    const Image expected = pictureOf(static_cast<int32_t>(u), side);
    if (expected.rgba != image.rgba)
        return std::nullopt;
    return static_cast<int32_t>(u);
}

// A score-board row of player `user` as save `seq` writes it: its name and pictures carry the number.
UserInfoFA boardRow(int user, int32_t seq) {
    return {"user" + std::to_string(user), "Tumbler " + std::to_string(seq), "GB", seq, seq % 30, seq % 9};
}

// The player a row belongs to (0, 1, …), or -1 for a row no save wrote.
int boardUser(const UserInfoFA& row, int users) {
    for (int n = 0; n < users; ++n) {
        if (row.userId == "user" + std::to_string(n))
            return n;
    }
    return -1;
}

// The prop the lucky wheel's prize save `seq` unlocks.
std::string prizeItem(int64_t seq) {
    return "PROP" + std::to_string(seq % kPrizeItems);
}

// The end of a run: many keys in one batch, every one set to `seq`.
void saveRun(Prefs& prefs, PlayerPersistentData& data, int32_t seq) {
    Prefs::Batch saves(prefs);
    data.setFA_HighestScore(seq);
    data.setSpin(seq);
    data.setZEB_OnlinePlayTime(seq);
    data.setFirstCreateMapEditor(seq);
    data.setZEB_CoinWeekDeposit(seq);
    data.setZEB_TotalCoinWeekDeposit(seq);
    data.setDailyRewardWeekCount(seq);
    data.setZEB_LastDoll(seq);
    data.setAvatarId(seq);
    for (int level = 1; level <= kRunLevels; ++level)
        data.setBestScore(level, seq);
}

// What the end of a run left: the one number all its keys hold, or nullopt when they disagree.
std::optional<int64_t> runOf(PlayerPersistentData& data) {
    std::set<int64_t> seen{data.FA_HighestScore(),
                           data.Spin(),
                           data.ZEB_OnlinePlayTime(),
                           data.FirstCreateMapEditor(),
                           data.ZEB_CoinWeekDeposit(),
                           data.ZEB_TotalCoinWeekDeposit(),
                           data.DailyRewardWeekCount(),
                           data.ZEB_LastDoll(),
                           data.AvatarId()};
    for (int level = 1; level <= kRunLevels; ++level)
        seen.insert(data.getBestScore(level));
    if (seen.size() != 1)
        return std::nullopt;
    return *seen.begin();
}

// The daily missions: an even save collects a mission (readied first), an odd one opens the chest
// (made openable first). Each step is one save, so a collection lands with its chest step and an
// opening with its reset, or not at all.
DailyMissionType missionOf(int32_t seq) {
    return static_cast<DailyMissionType>((seq / 2) % 6);
}

void saveMission(Prefs& prefs, PlayerPersistentData& data, int32_t seq) {
    if (seq % 2 == 0) {
        {
            Prefs::Batch ready(prefs);
            data.ZEB_SetMissionDone(missionOf(seq), kMissionClaimable);
            data.setZEB_DailyMissionChestProgressCount(seq - 1);
        }
        collectDailyMission(data, missionOf(seq), 0);
    } else {
        {
            Prefs::Batch ready(prefs);
            data.setZEB_DailyMissionChestProgressCount(seq);
            data.setZEB_DailyMissionChestActive(true);
        }
        openDailyMissionChest(data);
    }
}

// Whether the missions' keys show save `seq` finished (`landed`) or only readied.
bool missionShows(PlayerPersistentData& data, int32_t seq, bool landed) {
    const int32_t chest = data.ZEB_DailyMissionChestProgressCount();
    const bool active = data.ZEB_DailyMissionChestActive();
    if (seq % 2 == 0) {
        const int32_t state = data.ZEB_GetMissionDone(missionOf(seq));
        return landed ? chest == seq && state == kMissionClaimed
                      : chest == seq - 1 && state == kMissionClaimable;
    }
    return landed ? chest == 0 && !active : chest == seq && active;
}

// The moment collect `seq` is made: midday of its own day (from 2000 on), so its stored day and
// order name it whatever the time zone.
int64_t collectMoment(int32_t seq) {
    return 946'684'800LL + static_cast<int64_t>(seq % kCollectDays) * 86400 + 43200;
}

std::string collectStamp(int32_t seq) {
    const WallClock::Date d = WallClock::localOf(collectMoment(seq));
    return toString(LoginStamp{d.year, d.month, d.day, seq % 7});
}

// The achievement whose rewards the child collects: every tier worth kAchieveReward coins.
constexpr int kAchieveId = 0;
constexpr int32_t kAchieveReward = 1000;
const std::string kAchievePref = "CrashAchievement";
const std::string kAchieveSeqPref = "CrashAchievementSave";  // the save that readied it

GameFlowData& achievementFlow(World& world) {
    World::BuildScope scope(world);
    GameFlowData* flow = world.createObject("GameFlowData")->addComponent<GameFlowData>();
    GameAchievement a;
    a.achieID = kAchieveId;
    a.achiePref = kAchievePref;
    a.achieAmount = {0, 1};
    a.achieReward = {kAchieveReward, kAchieveReward};
    a.maxRewardCount = 1;
    flow->achievementPool = {a};
    return *flow;
}

// The coin bank's daily slot: save `seq` deposits one step when the balance allows it and the
// number is even, else it takes a payout of one to three deposits' worth. Before the save counts as
// begun the slot is readied for it in one batch, together with a marker naming the save, what it
// does, the balance before and the amount.
const std::string kBankPref = "CrashBank";

struct BankSave {
    int64_t seq = 0;
    bool take = false;
    int64_t before = 0;  // the balance before
    int32_t amount = 0;  // deposited, or paid out
};

BankSave bankSaveOf(int32_t seq, int64_t balance) {
    const BankTable& t = bankTable();
    BankSave b{seq, seq % 2 == 1 || balance <= t.step, balance, t.step};
    if (b.take)
        b.amount = t.dailyInterest * t.step * (1 + seq % 3);
    return b;
}

std::string toString(const BankSave& b) {
    return std::to_string(b.seq) + ":" + (b.take ? "take" : "deposit") + ":" + std::to_string(b.before) +
           ":" + std::to_string(b.amount);
}

std::optional<BankSave> parseBankSave(const std::string& text) {
    long long seq = 0, before = 0;
    int amount = 0;
    char kind[16] = {};
    if (std::sscanf(text.c_str(), "%lld:%15[a-z]:%lld:%d", &seq, kind, &before, &amount) != 4)
        return std::nullopt;
    const std::string k = kind;
    if (k != "take" && k != "deposit")
        return std::nullopt;
    return BankSave{seq, k == "take", before, amount};
}

void readyBank(Prefs& prefs, PlayerPersistentData& data, const BankSave& b) {
    Prefs::Batch ready(prefs);
    prefs.setString(kBankPref, toString(b));
    data.setZEB_DailyDepositCanTake(b.take);
    data.setZEB_CoinDailyDeposit(b.take ? b.amount : 0);
}

// Whether the slot and the balance show save `b` finished (`landed`) or only readied.
bool bankShows(const PlayerPersistentData& data, const BankSave& b, bool landed) {
    if (!landed) {
        return data.Coin() == b.before && data.ZEB_DailyDepositCanTake() == b.take &&
               data.ZEB_CoinDailyDeposit() == (b.take ? b.amount : 0);
    }
    if (data.ZEB_DailyDepositCanTake())
        return false;
    if (b.take)
        return data.Coin() == b.before + b.amount && data.ZEB_CoinDailyDeposit() == 0;
    return data.Coin() == b.before - b.amount &&
           data.ZEB_CoinDailyDeposit() == int64_t{bankTable().dailyInterest} * b.amount;
}

// The remote configuration save `seq` applies: every value it stores carries the number.
RemoteConfig remoteConfigOf(int32_t seq) {
    RemoteConfig c;
    c.rateType = seq;
    c.timeShowAd = seq % (kMaxTimeShowAd + 1);
    c.buyMap = seq;
    c.values =
        Json{{"game_rate_type", c.rateType}, {"game_time_show_ad", c.timeShowAd}, {"buy_map", c.buyMap}};
    return c;
}

// What the last remote configuration left: the one number its stored values hold (0: none
// applied), or nullopt when they disagree.
std::optional<int64_t> remoteOf(const Prefs& prefs) {
    const int32_t rate = prefs.getInt("RateType", 0);
    const int32_t buy = prefs.getInt("buy_map", 0);
    const float interval = prefs.getFloat("Applovin_TimeShowAds", 45);
    const std::string kept = prefs.getString(kRemoteConfigKey, "");
    if (kept.empty())
        return rate == 0 && buy == 0 && interval == 45 ? std::optional<int64_t>(0) : std::nullopt;
    const auto parsed = parseRemoteConfig(kept, "the kept remote configuration");
    if (!parsed || parsed->rateType != rate || parsed->buyMap != buy || rate != buy ||
        interval != static_cast<float>(remoteConfigOf(rate).timeShowAd))
        return std::nullopt;
    return rate;
}

// --- the child: saves until it is killed ---------------------------------------------------------

void report(int fd, const std::string& line) {
    const std::string text = line + "\n";
    // One write of a short line: the parent sees it whole or not at all.
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::_Exit(4);
}

[[noreturn]] void runChild(const fs::path& dir, int32_t from, uint32_t seed, int fd) {
    log::setStderrLevel(LogLevel::Warning);
    World world;
    Storage& storage = world.system<Storage>();
    storage.open(DataFolder(dir));
    auto& data = *world.createObject("PlayerPersistentData")->addComponent<PlayerPersistentData>();
    auto& calendar = *world.createObject("dailyRewardUI")->addComponent<DailyRewardUI>();
    GameFlowData& flow = achievementFlow(world);
    auto& bank = *world.createObject("bank")->addComponent<BankDepositSlot>();
    auto& analytics = *world.createObject("analytics")->addComponent<AnalyticsManager>();
    report(fd, "ready");
    std::mt19937 rng(seed);
    for (int32_t seq = from;; ++seq) {
        const int kind = static_cast<int>(rng() % 18);
        std::string target;
        bool saved = true;
        // The save of `target` counts as begun: what it finds on disk after a kill may be this one.
        const auto begin = [&] { report(fd, "B " + target + " " + std::to_string(seq)); };
        switch (kind) {
            case 0:
                target = "coin";
                begin();
                data.setCoin(seq);
                break;
            case 1:
                target = "name";
                begin();
                data.setUserDisplayName("Tumbler " + std::to_string(seq));
                break;
            case 2:
                target = "run";
                begin();
                saveRun(storage.prefs(), data, seq);
                break;
            case 3: {
                const int slot = seq % kPackSlots;
                target = numbered("pack", slot);
                begin();
                saved = data.WritePlayerPack({slot, seq, seq, seq});
                break;
            }
            case 4: {
                const int id = seq % kMaps;
                target = numbered("map", id);
                begin();
                LevelEditor map;
                map.id = id;
                map.name = "map " + std::to_string(seq);
                map.bestScore = seq;
                saved = GameDataEditorMode::WriteLevelEditor(storage.data(), map);
                break;
            }
            case 5: {
                // A loadout's picture, through the writer the pack editor's capture saves with.
                const int n = seq % kPackSlots;
                target = numbered("picture", n);
                begin();
                saved = writePng(pictureOf(seq), storage.data(), picturePath(n));
                break;
            }
            case 6: {
                // An object created, moved or deleted in the editor: one upsert of the object file.
                const int slot = seq % kObjectSlots;
                target = numbered("object", slot);
                begin();
                saved = GameDataEditorMode::WriteLevelMapEditor(storage.data(), objectOf(slot + 1, seq),
                                                                kObjectMap);
                break;
            }
            case 7:
                // The editor's save: every object of the map in one read and one write.
                target = "batch";
                begin();
                saved = GameDataEditorMode::WriteLevelMapEditor(storage.data(), batchOf(seq), kBatchMap);
                break;
            case 8: {
                const int id = seq % kMaps;
                target = numbered("thumbnail", id);
                // Encoded before the save begins, so the kills land in the write, not in the encoder.
                const std::vector<uint8_t> png = encodePng(pictureOf(seq, kThumbnailSide));
                begin();
                saved = storage.data().writeBytes(GameDataEditorMode::ScreenshotFile(id), png);
                break;
            }
            case 9:
                target = "mission";
                begin();
                saveMission(storage.prefs(), data, seq);
                break;
            case 10:
                // The login calendar's frame collected on the day of `seq`: the frame and the day in
                // one batch.
                target = "collect";
                begin();
                world.system<WallClock>().freeze(collectMoment(seq));
                calendar.drType = DailyRewardType::Frame;
                calendar.checkCoin = kLoginFrameId;
                calendar.checkOrder = seq % 7;
                calendar.CollectReward();
                break;
            case 11: {
                // An achievement's reward collected: the tier taken and the coins paid. Its
                // progress is set first, before the save counts as begun, to a waiting reward
                // whose total is the balance before.
                target = "achieve";
                {
                    Prefs::Batch ready(storage.prefs());
                    storage.prefs().setString(kAchievePref, std::to_string(data.Coin()) + ":1:0");
                    storage.prefs().setInt(kAchieveSeqPref, seq);
                }
                begin();
                flow.TakeAchievement(kAchieveId);
                break;
            }
            case 12:
                // The lucky wheel's item prize: the owned-items list rewritten with one more prop.
                target = "prize";
                begin();
                data.unlockItem(prizeItem(seq));
                break;
            case 13: {
                // The bank's daily slot filled or emptied, through the panel's own buttons.
                target = "bank";
                const BankSave b = bankSaveOf(seq, data.Coin());
                readyBank(storage.prefs(), data, b);
                begin();
                if (b.take) {
                    bank.OnTakeButton();
                } else {
                    bank.current = b.amount;
                    bank.OnSendButton();
                }
                break;
            }
            case 14: {
                // A row of the highest-score board upserted (the board re-sorted and written whole).
                const int user = seq % kBoardUsers;
                target = numbered("highest", user);
                begin();
                saved = GameData::WriteHighestScore(storage.data(), boardRow(user, seq));
                break;
            }
            case 15: {
                // A row of a level's board in "BestScore.json": the level added or its board updated.
                const int slot = seq % (kBestLevels * kBestUsers);
                target = numbered("best", slot);
                begin();
                saved = GameData::WriteBestScore(storage.data(), kBestFirstLevel + slot / kBestUsers,
                                                 boardRow(slot % kBestUsers, seq));
                break;
            }
            case 16:
                // A remote configuration applied: the rating kind, the advert interval, the level
                // price rule and the configuration kept, all carrying the number.
                target = "remote";
                begin();
                analytics.apply(remoteConfigOf(seq));
                break;
            default: {
                // A bonus item unlocked on map `seq`: its key first, then the bonus-item record.
                const int n = seq % 3 + 1;
                target = "bonus";
                begin();
                storage.prefs().setInt(GameDataEditorMode::ItemUnlockKey(n, seq), 1);
                saved = GameDataEditorMode::WriteLevelItemPlusEditor(storage.data(),
                                                                     {seq, n == 1, n == 2, n == 3});
                break;
            }
        }
        if (!saved) {
            report(fd, "F " + target + " " + std::to_string(seq));
            std::_Exit(3);
        }
        report(fd, "D " + target + " " + std::to_string(seq));
    }
}

// --- the parent: kills and checks ----------------------------------------------------------------

struct Tally {
    int kills = 0;
    int killsInSave = 0;  // kills that landed while a save was under way
    std::map<std::string, int> inSaveByKind;
    long long savesReported = 0;  // saves the children reported finished
    long long checks = 0;         // finished saves found in place, summed over the kills
    int faults = 0;
};

struct Child {
    std::map<std::string, int32_t> done;  // each target's last finished save
    std::string flightTarget;             // the save under way when the child died
    int32_t flightSeq = 0;
    int32_t lastSeq = 0;
    bool ready = false;
    bool failed = false;
};

void readLines(std::string& buffer, Child& child, Tally& tally) {
    size_t start = 0;
    for (size_t end; (end = buffer.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = buffer.substr(start, end - start);
        if (line == "ready") {
            child.ready = true;
            continue;
        }
        char tag = 0;
        char target[32] = {};
        int seq = 0;
        if (std::sscanf(line.c_str(), "%c %31s %d", &tag, target, &seq) != 3)
            continue;
        child.lastSeq = seq;
        if (tag == 'B') {
            child.flightTarget = target;
            child.flightSeq = seq;
        } else if (tag == 'D') {
            child.done[target] = seq;
            child.flightTarget.clear();
            ++tally.savesReported;
        } else if (tag == 'F') {
            child.failed = true;
        }
    }
    buffer.erase(0, start);
}

bool readSome(int fd, std::string& buffer) {
    char chunk[4096];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0)
        buffer.append(chunk, static_cast<size_t>(n));
    return n > 0 || (n < 0 && errno == EINTR);
}

// Starts a child on `dir`, kills it `delay` after it reports ready (or, with `inStart`, after it
// was started, so the kill may land while the store opens), and collects what it reported.
Child killOne(const fs::path& self, const fs::path& dir, int32_t from, uint32_t seed,
              std::chrono::microseconds delay, bool inStart, Tally& tally) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], 3);
        const std::string fromText = std::to_string(from), seedText = std::to_string(seed);
        ::execl(self.c_str(), self.c_str(), "--child", dir.c_str(), fromText.c_str(), seedText.c_str(),
                static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(fds[1]);
    Child child;
    std::string buffer;
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> deadline;
    if (inStart)
        deadline = Clock::now() + delay;
    bool open = true;
    while (open) {
        if (child.ready && !deadline)
            deadline = Clock::now() + delay;
        int waitMs = -1;
        if (deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(*deadline - Clock::now());
            if (left.count() <= 0)
                break;
            waitMs = static_cast<int>((left.count() + 999) / 1000);
        }
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, waitMs) > 0) {
            open = readSome(fds[0], buffer);
            readLines(buffer, child, tally);
        }
    }
    ::kill(pid, SIGKILL);
    while (readSome(fds[0], buffer)) {
    }
    readLines(buffer, child, tally);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
        std::printf("fault: the child ended by itself (status %d) before the kill\n", status);
        child.failed = true;
    }
    return child;
}

class Checker {
public:
    Checker(const fs::path& dir, Tally& tally) : dir_(dir), tally_(tally) {}

    // Opens the folder as the next start of the game would and checks it against what was saved.
    void check(int kill, const std::map<std::string, int32_t>& done, const std::string& flightTarget,
               int32_t flightSeq) {
        kill_ = kill;
        done_ = &done;
        flightTarget_ = flightTarget;
        flightSeq_ = flightSeq;
        flightLanded_ = false;
        checkStoreIntegrity();
        checkAsideFiles();

        std::vector<std::string> problems;
        const int sink = log::addSink([&](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info)
                problems.emplace_back(line);
        });
        {
            World world;
            Storage& storage = world.system<Storage>();
            storage.open(DataFolder(dir_));
            if (!storage.prefs().persistent())
                fault("the preference store opened in memory");
            auto& data = *world.createObject("PlayerPersistentData")->addComponent<PlayerPersistentData>();
            checkCoins(data, storage.prefs());
            expect("name", nameSeq(data.UserDisplayName()));
            if (auto run = runOf(data))
                expect("run", *run);
            else
                fault("the keys of one end of a run disagree");
            checkMission(data);
            checkPacks(storage.data());
            checkMaps(storage.data());
            checkObjects(storage.data());
            checkBatch(storage.data());
            checkPictures(storage.data());
            checkThumbnails(storage.data());
            checkBonus(storage.data(), storage.prefs());
            checkHighest(storage.data());
            checkBest(storage.data());
            checkCollect(data);
            checkPrize(data);
            if (auto remote = remoteOf(storage.prefs()))
                expect("remote", *remote);
            else
                fault("the values of one remote configuration disagree");
        }
        log::removeSink(sink);
        for (const std::string& line : problems)
            fault("opening the saves logged: " + line);
    }

    // Three kinds of save touch the balance: a coin save sets it, an achievement's collecting and
    // the bank move coins in and out of it. The balance must show the save under way landed, or
    // else the last finished one of the three (the achievement and the bank read their markers).
    void checkCoins(PlayerPersistentData& data, Prefs& prefs) {
        static const std::vector<std::string> kinds{"coin", "achieve", "bank"};
        std::string last;
        int64_t lastSeq = -1;
        for (const std::string& kind : kinds) {
            const auto it = done_->find(kind);
            if (it != done_->end() && it->second > lastSeq) {
                last = kind;
                lastSeq = it->second;
            }
        }
        const bool inFlight = std::find(kinds.begin(), kinds.end(), flightTarget_) != kinds.end();
        if (inFlight && coinsShow(data, prefs, flightTarget_, flightSeq_, true)) {
            flightLanded_ = true;
            return;
        }
        // The achievement and the bank ready their markers before the save counts as begun, so
        // one cut off shows its own readied state; a coin save is one write.
        if (inFlight && flightTarget_ != "coin") {
            if (coinsShow(data, prefs, flightTarget_, flightSeq_, false))
                ++tally_.checks;
            else
                fault("the coins hold " + std::to_string(data.Coin()) + ", which neither the " +
                      flightTarget_ + " save under way nor the state before it left");
            return;
        }
        if (last.empty()) {
            expect("coin", data.Coin());
        } else if (coinsShow(data, prefs, last, lastSeq, true)) {
            ++tally_.checks;
        } else {
            fault("the coins hold " + std::to_string(data.Coin()) + ", but " + last + " save " +
                  std::to_string(lastSeq) + " had finished");
        }
    }

    // Whether the balance shows save `seq` of `kind` finished (`landed`) or only readied. A marker
    // readied by a later save that never reported begun reads as that save's readied state.
    bool coinsShow(PlayerPersistentData& data, Prefs& prefs, const std::string& kind, int64_t seq,
                   bool landed) {
        if (kind == "coin")
            return landed && data.Coin() == seq;
        if (kind == "achieve") {
            long long total = 0;
            int state = 0, taken = 0;
            const std::string saved = prefs.getString(kAchievePref, "");
            if (std::sscanf(saved.c_str(), "%lld:%d:%d", &total, &state, &taken) != 3 || taken < 0 ||
                taken > 1)
                return false;
            if (data.Coin() != total + static_cast<int64_t>(taken) * kAchieveReward)
                return false;
            const int64_t marked = prefs.getInt(kAchieveSeqPref, -1);
            if (marked > seq)
                return taken == 0;
            return marked == seq && taken == (landed ? 1 : 0);
        }
        const std::optional<BankSave> b = parseBankSave(prefs.getString(kBankPref, ""));
        if (!b)
            return false;
        if (b->seq > seq)
            return bankShows(data, *b, false);
        return b->seq == seq && bankShows(data, *b, landed);
    }

    // Whether the save under way at the last kill was found in place.
    bool flightLanded() const { return flightLanded_; }

private:
    void fault(const std::string& what) {
        ++tally_.faults;
        std::printf("fault after kill %d: %s\n", kill_, what.c_str());
    }

    // `found` is what `target` holds now (0: nothing saved): the last finished save, or the one
    // under way at the kill.
    void expect(const std::string& target, int64_t found) {
        const auto it = done_->find(target);
        const int64_t want = it == done_->end() ? 0 : it->second;
        if (found == want) {
            if (it != done_->end())
                ++tally_.checks;
            return;
        }
        if (target == flightTarget_ && found == flightSeq_) {
            flightLanded_ = true;
            return;
        }
        fault(target + " holds " + std::to_string(found) + ", but save " + std::to_string(want) +
              " had finished" +
              (target == flightTarget_ ? " (save " + std::to_string(flightSeq_) + " was under way)" : ""));
    }

    // The missions show the last finished save, or the one under way (readied or finished).
    void checkMission(PlayerPersistentData& data) {
        const auto it = done_->find("mission");
        const bool before = it == done_->end() ? data.ZEB_DailyMissionChestProgressCount() == 0 &&
                                                     !data.ZEB_DailyMissionChestActive()
                                               : missionShows(data, it->second, true);
        if (before) {
            tally_.checks += it != done_->end() ? 1 : 0;
            return;
        }
        // A save cut off after its first step leaves that step until the next mission save lands.
        if (missionReadied_ >= 0 && (it == done_->end() || it->second < missionReadied_) &&
            missionShows(data, missionReadied_, false)) {
            return;
        }
        if (flightTarget_ == "mission" && missionShows(data, flightSeq_, true)) {
            flightLanded_ = true;
            return;
        }
        if (flightTarget_ == "mission" && missionShows(data, flightSeq_, false)) {
            missionReadied_ = flightSeq_;
            return;
        }
        fault("the daily missions hold chest " + std::to_string(data.ZEB_DailyMissionChestProgressCount()) +
              (data.ZEB_DailyMissionChestActive() ? " (openable)" : "") +
              ", which no finished or started save left");
    }

    // The calendar's last collect: its day names the save; its frame is claimed with it.
    void checkCollect(PlayerPersistentData& data) {
        const std::string stamp = data.DailyReward();
        int64_t found = -1;
        if (stamp == player_keys::DailyReward.def) {
            found = 0;
        } else if (const auto it = done_->find("collect");
                   it != done_->end() && stamp == collectStamp(it->second)) {
            found = it->second;
        } else if (flightTarget_ == "collect" && stamp == collectStamp(flightSeq_)) {
            found = flightSeq_;
        }
        expect("collect", found);
        if (found != 0 && data.ZEB_GetAFMissionDone(AvatarFrameMissionType::DailyReward, kLoginFrameId) != 2)
            fault("a collected day left the calendar's frame unclaimed");
    }

    static int64_t nameSeq(const std::string& name) {
        constexpr std::string_view stem = "Tumbler ";
        if (name.rfind(stem, 0) != 0)
            return name.empty() ? 0 : -1;
        return std::atoll(name.c_str() + stem.size());
    }

    void checkStoreIntegrity() {
        const fs::path file = dir_ / "prefs.sqlite";
        if (!fs::exists(file))
            return;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            fault(std::string("the preference store does not open: ") + sqlite3_errmsg(db));
            sqlite3_close(db);
            return;
        }
        sqlite3_stmt* st = nullptr;
        std::string verdict = "no answer";
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        if (verdict != "ok")
            fault("the preference store fails its integrity check: " + verdict);
    }

    void checkAsideFiles() {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(dir_, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".corrupt-") != std::string::npos ||
                name.find(".before-migration-") != std::string::npos) {
                fault("a file was set aside: " + entry.path().string());
                fs::remove(entry.path(), ec);  // reported once, not after every later kill
            }
        }
    }

    template <class T>
    std::optional<std::vector<T>> list(const DataFolder& folder, std::string_view name) {
        const auto text = folder.readText(name);
        if (!text)
            return std::vector<T>{};
        auto items = JsonHelper::FromJson<T>(*text, name);
        if (!items)
            fault(std::string(name) + " does not read: " + text->substr(0, 80));
        return items;
    }

    // Each of the `count` records of a list file: the save it holds (0: none), checked whole.
    // `id` names a record's slot, `seqOf` the save it came from, `whole` that it is of one save.
    template <class T, class Id, class Seq, class Whole>
    void checkList(const DataFolder& folder, std::string_view file, const char* stem, int count, Id id,
                   Seq seqOf, Whole whole) {
        const auto items = list<T>(folder, file);
        if (!items)
            return;
        for (int n = 0; n < count; ++n) {
            int64_t found = 0;
            for (const T& item : *items) {
                if (id(item) != n)
                    continue;
                if (!whole(item))
                    fault(numbered(stem, n) + " mixes two saves");
                found = seqOf(item);
                break;
            }
            expect(numbered(stem, n), found);
        }
    }

    void checkPacks(const DataFolder& folder) {
        checkList<PlayerPackData>(
            folder, player_keys::PlayerPackFile, "pack", kPackSlots,
            [](const PlayerPackData& p) { return p.packId; },
            [](const PlayerPackData& p) { return p.dollId; },
            [](const PlayerPackData& p) { return p.dollId == p.vehicleId && p.dollId == p.kitId; });
    }

    void checkMaps(const DataFolder& folder) {
        checkList<LevelEditor>(
            folder, GameDataEditorMode::kLevelEditorFile, "map", kMaps,
            [](const LevelEditor& m) { return m.id; }, [](const LevelEditor& m) { return m.bestScore; },
            [](const LevelEditor& m) { return m.name == "map " + std::to_string(m.bestScore); });
    }

    void checkObjects(const DataFolder& folder) {
        checkList<ObjectMapInfo>(
            folder, GameDataEditorMode::MapFile(kObjectMap), "object", kObjectSlots,
            [](const ObjectMapInfo& o) { return o.idObject - 1; },
            [](const ObjectMapInfo& o) { return o.sawRotate; }, objectIsWhole);
    }

    // The whole-map save: all the objects of one save, or the file as it was before it.
    void checkBatch(const DataFolder& folder) {
        const auto items = list<ObjectMapInfo>(folder, GameDataEditorMode::MapFile(kBatchMap));
        if (!items)
            return;
        int64_t found = 0;
        if (!items->empty()) {
            found = items->front().sawRotate;
            if (Json(*items) != Json(batchOf(static_cast<int32_t>(found))))
                fault("the objects of one save of the editor disagree");
        }
        expect("batch", found);
    }

    // Pictures of `side` pixels under `file(n)`, each holding one save's pixels.
    template <class File>
    void checkPictureFiles(const DataFolder& folder, const char* stem, int count, int side, File file) {
        for (int n = 0; n < count; ++n) {
            int64_t found = 0;
            if (const auto bytes = folder.readBytes(file(n))) {
                const auto image = decodePng(*bytes);
                const auto seq = image ? seqOfPicture(*image, side) : std::nullopt;
                if (!seq) {
                    fault(file(n) + " does not read as the picture saved");
                    continue;
                }
                found = *seq;
            }
            expect(numbered(stem, n), found);
        }
    }

    void checkPictures(const DataFolder& folder) {
        checkPictureFiles(folder, "picture", kPackSlots, kPictureSide, picturePath);
    }

    void checkThumbnails(const DataFolder& folder) {
        checkPictureFiles(folder, "thumbnail", kMaps, kThumbnailSide, GameDataEditorMode::ScreenshotFile);
    }

    // Every unlock is a record of its own, appended in order; the newest tells the last save, and
    // the key of every one recorded, written before its record, must hold.
    // The wheel's last finished prize is owned (the one under way may or may not be).
    void checkPrize(const PlayerPersistentData& data) {
        const auto it = done_->find("prize");
        if (it == done_->end())
            return;
        const std::string item = prizeItem(it->second);
        if (data.hasShopItem(item, static_cast<int32_t>(it->second % kPrizeItems)))
            ++tally_.checks;
        else
            fault("the prize " + item + " of finished save " + std::to_string(it->second) + " is not owned");
    }

    void checkBonus(const DataFolder& folder, const Prefs& prefs) {
        const auto items = list<ItemPlus>(folder, GameDataEditorMode::kItemPlusFile);
        if (!items)
            return;
        int64_t found = 0;
        for (const ItemPlus& item : *items) {
            const int n = item.idLevel % 3 + 1;
            if (item.idLevel <= found || item.itemBonus1 != (n == 1) || item.itemBonus2 != (n == 2) ||
                item.itemBonus3 != (n == 3)) {
                fault("the bonus-item record of map " + std::to_string(item.idLevel) + " is not as saved");
                return;
            }
            if (prefs.getInt(GameDataEditorMode::ItemUnlockKey(n, item.idLevel)) != 1) {
                fault("bonus item " + std::to_string(n) + " of map " + std::to_string(item.idLevel) +
                      " is recorded but its key is not set");
                return;
            }
            found = item.idLevel;
        }
        expect("bonus", found);
    }

    // A board of `users` players' rows: each whole, each player once, highest score first.
    bool boardIsSound(const std::vector<UserInfoFA>& board, int users, const std::string& what) {
        std::set<int> seen;
        for (size_t i = 0; i < board.size(); ++i) {
            const int user = boardUser(board[i], users);
            if (user < 0 || !seen.insert(user).second) {
                fault(what + " holds a row no save wrote, or a player twice: " + board[i].userId);
                return false;
            }
            if (board[i] != boardRow(user, board[i].score)) {
                fault(what + ": the row of " + board[i].userId + " mixes two saves");
                return false;
            }
            if (i > 0 && board[i - 1].score < board[i].score) {
                fault(what + " is not sorted highest first");
                return false;
            }
        }
        return true;
    }

    void checkHighest(const DataFolder& folder) {
        const auto board = list<UserInfoFA>(folder, GameData::kHighestScoreFile);
        if (!board || !boardIsSound(*board, kBoardUsers, "the highest-score board"))
            return;
        for (int n = 0; n < kBoardUsers; ++n) {
            int64_t found = 0;
            for (const UserInfoFA& row : *board)
                found = boardUser(row, kBoardUsers) == n ? row.score : found;
            expect(numbered("highest", n), found);
        }
    }

    // The level boards: each level once, each board sound, each row the last save of its slot.
    void checkBest(const DataFolder& folder) {
        const auto levels = list<BestScoreByLevel>(folder, GameData::kBestScoreFile);
        if (!levels)
            return;
        std::set<int32_t> seen;
        for (const BestScoreByLevel& level : *levels) {
            const std::string what = "the board of level " + std::to_string(level.levelId);
            if (level.levelId < kBestFirstLevel || level.levelId >= kBestFirstLevel + kBestLevels ||
                !seen.insert(level.levelId).second) {
                fault("BestScore.json holds level " + std::to_string(level.levelId) + " twice or unsaved");
                return;
            }
            if (!boardIsSound(level.userList, kBestUsers, what))
                return;
        }
        for (int slot = 0; slot < kBestLevels * kBestUsers; ++slot) {
            int64_t found = 0;
            for (const BestScoreByLevel& level : *levels) {
                if (level.levelId != kBestFirstLevel + slot / kBestUsers)
                    continue;
                for (const UserInfoFA& row : level.userList)
                    found = boardUser(row, kBestUsers) == slot % kBestUsers ? row.score : found;
            }
            expect(numbered("best", slot), found);
        }
    }

    fs::path dir_;
    Tally& tally_;
    int kill_ = 0;
    const std::map<std::string, int32_t>* done_ = nullptr;
    std::string flightTarget_;
    int32_t flightSeq_ = 0;
    bool flightLanded_ = false;
    int32_t missionReadied_ = -1;  // a mission save cut off between its two steps
};

long argNumber(int argc, char** argv, int& i) {
    if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a number\n", argv[i]);
        std::exit(2);
    }
    char* end = nullptr;
    const long value = std::strtol(argv[++i], &end, 10);
    if (*end != '\0' || value < 0) {
        std::fprintf(stderr, "%s: not a number: %s\n", argv[i - 1], argv[i]);
        std::exit(2);
    }
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0)
        runChild(argv[2], static_cast<int32_t>(std::atol(argv[3])), static_cast<uint32_t>(std::atol(argv[4])),
                 3);

    long kills = 1000, seed = 1, maxDelayMs = 25;
    fs::path dir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--kills") {
            kills = argNumber(argc, argv, i);
        } else if (arg == "--seed") {
            seed = argNumber(argc, argv, i);
        } else if (arg == "--max-delay-ms") {
            maxDelayMs = argNumber(argc, argv, i);
        } else if (arg == "--dir" && i + 1 < argc) {
            dir = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--kills N] [--seed S] [--max-delay-ms M] [--dir DIR]\n",
                         argv[0]);
            return 2;
        }
    }
    const bool ownFolder = dir.empty();
    if (ownFolder) {
        std::string pattern = (fs::temp_directory_path() / "tumblestick-crashtest-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            return 2;
        }
        dir = pattern;
    }
    const fs::path self = fs::read_symlink("/proc/self/exe");
    std::mt19937 rng(static_cast<uint32_t>(seed));
    std::uniform_int_distribution<long> delayUs(0, maxDelayMs * 1000);

    Tally tally;
    Checker checker(dir, tally);
    std::map<std::string, int32_t> done;
    int32_t nextSeq = 1;
    const auto started = std::chrono::steady_clock::now();
    for (int k = 1; k <= kills; ++k) {
        const Child child = killOne(self, dir, nextSeq, static_cast<uint32_t>(rng()),
                                    std::chrono::microseconds(delayUs(rng)), k % 10 == 0, tally);
        ++tally.kills;
        if (child.failed) {
            ++tally.faults;
            std::printf("fault in kill %d: a save of %s was refused\n", k, child.flightTarget.c_str());
        }
        for (const auto& [target, seq] : child.done)
            done[target] = seq;
        if (!child.flightTarget.empty()) {
            ++tally.killsInSave;
            std::string kind = child.flightTarget;
            while (!kind.empty() && std::isdigit(static_cast<unsigned char>(kind.back())))
                kind.pop_back();
            ++tally.inSaveByKind[kind];
        }
        checker.check(k, done, child.flightTarget, child.flightSeq);
        // A save under way that landed is now the saved state: the next check expects it.
        if (checker.flightLanded())
            done[child.flightTarget] = child.flightSeq;
        nextSeq = std::max(nextSeq, child.lastSeq + 1);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("kills: %d (%d during a save:", tally.kills, tally.killsInSave);
    for (const auto& [kind, n] : tally.inSaveByKind)
        std::printf(" %s %d", kind.c_str(), n);
    std::printf("), saves finished %lld, finished saves verified %lld, faults %d, %.1f s\n",
                tally.savesReported, tally.checks, tally.faults, seconds);
    if (tally.faults == 0 && ownFolder)
        fs::remove_all(dir);
    else
        std::printf("data folder kept: %s\n", dir.c_str());
    return tally.faults == 0 ? 0 : 1;
}
