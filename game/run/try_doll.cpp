#include "game/run/try_doll.h"

#include <iterator>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/item_pictures.h"
#include "game/run/game_controller.h"
#include "game/run/game_flow_data.h"
#include "game/services/applovin_bridge.h"
#include "game/services/corvel_bridge.h"

namespace ts::game {
namespace {

struct Hero {
    const char* infoKey;
    const char* trialName;
};

// By doll id; 0 is the plain stickman, no hero.
constexpr Hero kHeroes[] = {
    {"", ""},
    {"ZEB_squidgame1", "Shield Stick"},
    {"ZEB_squidgame2", "Shield Stick"},
    {"ZEB_squidgame3", "Shield Stick"},
    {"ZEB_spiderman", "Swing Stick"},
    {"ZEB_batman", "Hook Stick"},
    {"ZEB_ironman", "Rocket Stick"},
    {"ZEB_hulk", "Rage Stick"},
    {"ZEB_blackpanther", "Spear Stick"},
    {"ZEB_captain", "Shield Stick"},
};

const Hero& hero(int dollId) {
    constexpr int count = static_cast<int>(std::size(kHeroes));
    return kHeroes[dollId >= 0 && dollId < count ? dollId : 0];
}

}  // namespace

const char* heroInfoKey(int dollId) {
    return hero(dollId).infoKey;
}

const char* heroTrialName(int dollId) {
    return hero(dollId).trialName;
}

void TryDoll::start() {
    ResetTryDoll();
}

void TryDoll::ResetTryDoll() {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    todayLeft = player ? player->ZEB_TodayFreeTrial() : player_keys::ZEB_TodayFreeTrial.def;
    if (GameObject* b = freeTrial.get())
        b->setActive(todayLeft > 0);
    if (GameObject* b = watchFreeTrial.get())
        b->setActive(todayLeft <= 0);
    if (!seeded_) {
        Random peek = world().random();
        random_.setSeed(peek.nextU32() ^ 0x7e1a15e5u);
        seeded_ = true;
    }
    dollId = random_.range(kFirstOffered, kLastOffered + 1);
    // The picture is photographed from the doll's template on first showing, not here: a new
    // game builds no doll the player does not see.
    if (gameObject().activeInHierarchy())
        showPicture();
    const GameFlowData* flow = GameFlowData::instance();
    if (Label* l = dollInfo.get())
        l->setText(flow ? flow->text(heroInfoKey(dollId)) : std::string());
    if (Label* l = dollName.get())
        l->setText(heroTrialName(dollId));
}

void TryDoll::onEnable() {
    showPicture();
}

void TryDoll::showPicture() {
    UISprite* image = dollImage.get();
    if (!image)
        return;
    ensureNamedPicture(world(), itemPictureName(SHOP_TYPE::DOLL, dollId));
    showItemPicture(*image, SHOP_TYPE::DOLL, dollId, kPictureBox);
}

void TryDoll::OnTryButton() {
    if (todayLeft <= 0) {
        const Ref<TryDoll> self(this);
        ApplovinBridge::get(world()).ShowRewarAdsApplovin([self] {
            if (TryDoll* t = self.get())
                t->TryDollReward();
        });
        CorvelBridge::LogEvent("watch_free_trial_hero");
    } else {
        TryDollReward();
    }
    // Spent at once, an advert try too, whatever the advert then does; the count may go below
    // zero (the daily reward fills it again), but never past the lowest number it can hold.
    if (PlayerPersistentData* player = PlayerPersistentData::instance()) {
        const int32_t left = player->ZEB_TodayFreeTrial();
        if (left > std::numeric_limits<int32_t>::min())
            player->setZEB_TodayFreeTrial(left - 1);
    }
    if (GameController* gc = GameController::instance()) {
        if (GameObject* b = gc->tryDollButton.get())
            b->setActive(false);
    }
}

void TryDoll::OnCloseButton() {
    gameObject().setActive(false);
}

void TryDoll::TryDollReward() {
    if (GameController* gc = GameController::instance()) {
        gc->createDoll(dollId, true);
        // The kit sat on the doll that went: it goes onto the hero.
        gc->createKit(gc->lastKitID);
    }
    gameObject().setActive(false);
}

}  // namespace ts::game
