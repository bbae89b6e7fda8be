#include "game/services/corvel_bridge.h"

#include <filesystem>
#include <fstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/platform/open_link.h"
#include "engine/render/render_system.h"
#include "engine/store/json.h"
#include "engine/store/storage.h"
#include "game/services/analytics_manager.h"
#include "game/services/capture.h"
#include "game/services/deploy_settings.h"
#include "game/services/promotion_manager.h"
#include "game/services/region_code.h"
#include "game/services/social_manager.h"

namespace ts::game {

bool appendJsonLine(const std::filesystem::path& file, std::string_view line, std::uintmax_t limit) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::uintmax_t size = fs::is_regular_file(file, ec) ? fs::file_size(file, ec) : 0;
    bool freshLine = ec || size == 0;
    if (!ec && size >= limit) {
        // One old file is kept: it is replaced by the file that just filled up.
        fs::path old = file;
        old.replace_extension().concat(".1").concat(file.extension().string());
        fs::rename(file, old, ec);
        if (ec) {
            log::warn("analytics: could not move the full ", file, " to ", old.filename(), " (", ec.message(),
                      "); appending to it");
        }
        freshLine = !ec;
    }
    if (!freshLine) {
        // A crash in the middle of an append leaves a line without its end: close it, so the
        // cut line stays alone and the new event reads whole.
        std::ifstream in(file, std::ios::binary);
        char last = '\n';
        in.seekg(-1, std::ios::end);
        freshLine = !in.get(last) || last == '\n';
        if (!freshLine) {
            log::warn("analytics: ", file, " ends in the middle of a line (an event cut short); ",
                      "starting the next event on a fresh line");
        }
    }
    std::ofstream out(file, std::ios::app | std::ios::binary);
    if (!freshLine)
        out << '\n';
    return out && (out << line << '\n') && out.flush();
}

CorvelBridge& CorvelBridge::get(World& world) {
    if (CorvelBridge* b = instance())
        return *b;
    GameObject* go = world.createObject("CorvelBridge");
    world.dontDestroyOnLoad(go);
    CorvelBridge* bridge = go->addComponent<CorvelBridge>();
    instance_.claim(bridge);  // usable at once, even inside a scene build
    // The social network starts with the bridge and lives as long.
    if (!SocialManager::instance())
        go->addComponent<SocialManager>();
    bridge->analytics = go->addComponent<AnalyticsManager>();
    bridge->promo = &buildPromotion(world);
    go->addComponent<RegionCode>();
    return *bridge;
}

void CorvelBridge::awake() {
    instance_.claim(this);
}

void CorvelBridge::onDestroy() {
    instance_.release(this);
}

void CorvelBridge::LogEvent(const std::string& name) {
    if (CorvelBridge* b = instance())
        b->append(name);
}

bool CorvelBridge::RateGame() {
    // The event stays: it is how a session's log shows the player asked to rate.
    LogEvent("rate_game");
    return openWebLink(deploySettings().storePage, "rating: the store page");
}

void CorvelBridge::ShareGame(Shared done) {
    if (CorvelBridge* b = instance())
        b->startRoutine(b->shareAtFrameEnd(std::move(done)));
}

Routine CorvelBridge::shareAtFrameEnd(Shared done) {
    // The frame is whole once every camera and the interface have drawn.
    co_await endOfFrame();
    const DataFolder& folder = world().system<Storage>().data();
    const bool written = captureScreenPng(world().system<Renderer>(), folder, kSharedPicture, Folder::Cache);
    if (done)
        done(written, folder.cachePath() / kSharedPicture);
}

int CorvelBridge::RewardedLevelPlayToday() const {
    return world().system<Storage>().prefs().getInt("RewardedLevelPlayToday", 0);
}

void CorvelBridge::setRewardedLevelPlayToday(int plays) {
    world().system<Storage>().prefs().setInt("RewardedLevelPlayToday", plays);
}

std::string CorvelBridge::GetConfig(const std::string& cfgName) {
    const CorvelBridge* b = instance();
    const AnalyticsManager* a = b ? b->analytics.get() : nullptr;
    return a ? a->GetConfigData(cfgName) : std::string();
}

PromotionManager* CorvelBridge::Crosspromotion() {
    const CorvelBridge* b = instance();
    return b ? b->promo.get() : nullptr;
}

void CorvelBridge::SetCrosspromotionPosition(int positionID) {
    if (PromotionManager* p = Crosspromotion())
        p->SetPosition(positionID);
}

void CorvelBridge::ShowPromotion() {
    if (PromotionManager* p = Crosspromotion())
        p->ShowPromotion();
}

void CorvelBridge::HidePromotion() {
    if (PromotionManager* p = Crosspromotion())
        p->HidePromotion();
}

void CorvelBridge::append(const std::string& name) {
    // A log, not saved progress: appended in place, one line an event.
    const auto file = world().system<Storage>().data().dataPath() / "analytics.jsonl";
    std::error_code ec;  // the data folder is made on first write; a failure shows below
    std::filesystem::create_directories(file.parent_path(), ec);
    Json line = {{"event", name}, {"time", world().time().realtimeSinceStartup()}};
    if (!appendJsonLine(file, writeJson(line, "analytics.jsonl")))
        log::warn("analytics: could not record '", name, "'");
}

}  // namespace ts::game
