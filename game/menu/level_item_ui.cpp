#include "game/menu/level_item_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "engine/store/storage.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/level_panel.h"
#include "game/menu/level_pictures.h"
#include "game/menu/panel_mission.h"
#include "game/menu/shop_art.h"
#include "game/run/game_data.h"
#include "game/screens/endgame_art.h"
#include "game/services/applovin_bridge.h"
#include "game/services/corvel_bridge.h"
#include "game/ui/price_button.h"
#include "game/ui/strike_through.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

// The row's measures: the picture's frame, the name and price column, and the column of buttons
// on the right. The name may take two lines and the advert's caption three, so every language
// reads in full.
constexpr float kRowHeight = 160;
constexpr float kPadding = 16;
constexpr Vec2 kFrame{196, 130};
constexpr float kActionsWidth = 230;
constexpr Vec2 kVideoButton{230, 80};
constexpr float kVideoIcon = 36;
constexpr float kBadge = 56;
constexpr float kNameHeight = 84, kPriceHeight = 40, kHintHeight = 76;
// The hidden level's "??????" takes one line, so the hint's three fit below it in the row.
constexpr float kHiddenNameHeight = 52;
// A locked level's picture: lightly shaded, the padlock small in its upper left corner, in the sky
// (the mission badge has the upper right one, the level's pieces stand along the bottom), so the
// level's shapes and the hidden level's question mark read through it, as on the shop's cards.
constexpr float kLock = 44, kLockInset = 8;
constexpr float kDim = 0.2f;

// The hidden level's stand-in picture, before it is owned; the training field's picture.
const std::string kHiddenPicture = "hoicham";
const std::string kStartPicture = "startlevel";

void setActive(const Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get())
        g->setActive(on);
}

// Registers `name` as a drawing the size of a level picture (400 × 260), once.
void addLevelSizedDrawing(const std::string& name, std::function<void(VectorCanvas&)> draw) {
    Pictures::addOnce(name, 400, 260, std::move(draw));
}

// The training field's picture: a sunny practice ground with a start line, a flag and cones,
// 400 × 260 like the level pictures.
void registerStartLevelPicture() {
    addLevelSizedDrawing(kStartPicture, [](VectorCanvas& c) {
        c.fillRoundedRect(0, 0, 400, 260, 18,
                          Paint::linear({0, 0}, {0, 190}, Color::hex(0x7cc8f0), Color::hex(0xd4f0fb)));
        c.fillCircle({330, 52}, 26, Color::hex(0xffe27a));
        c.fillRect(0, 180, 400, 80,
                   Paint::linear({0, 180}, {0, 260}, Color::hex(0x6cc04a), Color::hex(0x3f8f2e)));
        // Mown stripes and the white start line across the grass.
        for (int i = 0; i < 4; ++i)
            c.fillRect(static_cast<float>(20 + i * 100), 180, 50, 80, Color(1, 1, 1, 0.08f));
        c.fillRect(96, 180, 10, 80, Color::white());
        // A chequered flag on its pole beside the line.
        c.fillRect(70, 84, 6, 100, Color::hex(0x5b4a3a));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                c.fillRect(static_cast<float>(76 + col * 14), static_cast<float>(86 + row * 14), 14, 14,
                           (row + col) % 2 ? Color::hex(0x222222) : Color::white());
        // Cones down the track, a ramp at its end.
        for (const float x : {170.0f, 240.0f, 310.0f}) {
            const std::vector<Vec2> cone = {{x - 12, 196}, {x, 168}, {x + 12, 196}};
            c.fillPolygon(cone, Color::hex(0xf28b2e));
            c.fillRect(x - 7, 182, 14, 4, Color::white());
        }
        const std::vector<Vec2> ramp = {{330, 182}, {396, 182}, {396, 140}};
        c.fillPolygon(ramp, Color::hex(0xc89b62));
    });
}

// A dark card with a gold question mark, 400 × 260 like the level pictures.
void registerHiddenLevelPicture() {
    addLevelSizedDrawing(kHiddenPicture, [](VectorCanvas& c) {
        c.fillRoundedRect(0, 0, 400, 260, 18,
                          Paint::linear({0, 0}, {0, 260}, Color::hex(0x34405e), Color::hex(0x161b2a)));
        const Color gold = Color::hex(0xf5c542);
        // The hook of the question mark as a polyline round an arc, then its stem and dot.
        std::vector<Vec2> hook;
        for (int i = 0; i <= 16; ++i) {
            const float a = (200.0f + 220.0f * static_cast<float>(i) / 16) * 3.14159265f / 180;
            hook.push_back({200 + 46 * std::cos(a), 96 + 46 * std::sin(a)});
        }
        hook.push_back({200, 160});
        hook.push_back({200, 178});
        c.strokePolyline(hook, 22, gold);
        c.fillCircle({200, 214}, 14, gold);
        for (const Vec2 p : {Vec2{70, 60}, Vec2{330, 70}, Vec2{90, 200}, Vec2{320, 196}})
            c.fillCircle(p, 5, Color(1, 1, 1, 0.35f));
    });
}

}  // namespace

int chargedLevelPrice(int price, const Prefs& prefs) {
    return prefs.getInt("buy_map", 0) == 1 ? price : price / 2;
}

bool LevelItemUI::owned() const {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    return player && player->hasShopItem(itemString, id);
}

void LevelItemUI::setItem(int levelId, const std::string& name, int levelPrice, const UnlockMission& mission,
                          LevelPanel* menu, const CatalogueEntry& lv) {
    id = levelId;
    fullPrice = levelPrice;
    price = chargedLevelPrice(levelPrice, world().system<Storage>().prefs());
    um = mission;
    menuUI = menu;
    level = lv;
    itemString = "LEVEL" + std::to_string(id);
    gameObject().setName(itemString);
    if (Label* l = labelName.get())
        l->setText(name);
    setActive(missionAlert, um.missionType != MissionType::None && !um.doneMission());
    if (Label* l = labelPrice.get())
        l->setText(std::to_string(fullPrice));
    showChargedPrice();

    const bool isOwned = owned();
    showOwnedLook(isOwned);
    if (!isOwned && id == kHiddenLevelId) {
        if (Label* l = labelName.get())
            l->setText("??????");
        registerHiddenLevelPicture();
        showPicture(kHiddenPicture);
        showHiddenLook(true);
        if (Label* l = labelPrice.get()) {
            l->setText(selectedText("ZEB_hiddenlevel"));
            l->gameObject().setActive(true);
        }
        setActive(strike, false);
        // No price to pay and no trial: the level comes with owning all the others.
        setActive(priceButton, false);
        setActive(videoButton, false);
    }

    PlayerPersistentData* player = PlayerPersistentData::instance();
    OnCoinAmountChange(player ? player->Coin() : 0);
    if (player && !coinChange_) {
        const Ref<LevelItemUI> self(this);
        coinChange_ = player->OnCoinChange.subscribe([self](std::int32_t c) {
            if (LevelItemUI* row = self.get())
                row->OnCoinAmountChange(c);
        });
    }
    if (Label* l = lbWatchVideoFreeTrail.get())
        l->setText(selectedText("ZEB_watchvideofreetrial"));
}

std::string levelRowPicture(World& world, const CatalogueEntry& level) {
    if (level.id == LevelItemUI::kStartLevelId) {
        registerStartLevelPicture();
        return kStartPicture;
    }
    const std::string picture = std::to_string(level.id);
    if (!Pictures::contains(picture))
        ensureLevelPicture(world, level);
    return picture;
}

std::string hiddenLevelPicture() {
    registerHiddenLevelPicture();
    return kHiddenPicture;
}

void LevelItemUI::showPicture(const std::string& picture) {
    UISprite* sprite = sprItem.get();
    if (!sprite)
        return;
    const Picture* p = Pictures::contains(picture) ? Pictures::find(picture) : nullptr;
    sprite->gameObject().setActive(p != nullptr);
    if (!p)
        return;
    sprite->setPictureName(picture);
    Vec2 size{static_cast<float>(p->width()), static_cast<float>(p->height())};
    if (size.y > kPictureHeight)
        size = size * (kPictureHeight / size.y);
    sprite->setSize(size);
}

// The hidden level before it is owned: the name and the hint centred in the room beside the
// picture (the room of the price and of the buttons they stand for). Otherwise the row's own look.
void LevelItemUI::showHiddenLook(bool hidden) {
    Label* name = labelName.get();
    Label* hint = labelPrice.get();
    if (!name || !hint)
        return;
    if (nameBox_.x <= 0)
        nameBox_ = name->size();
    const float room = nameBox_.x + kPadding + kActionsWidth;
    name->setAlignment(hidden ? TextAlign::Center : TextAlign::Left);
    name->setSize(hidden ? Vec2{room, kHiddenNameHeight} : nameBox_);
    hint->setAlignment(hidden ? TextAlign::Center : TextAlign::Left);
    hint->setSize({hidden ? room : nameBox_.x, hidden ? kHintHeight : kPriceHeight});
    hint->setMaxLines(hidden ? 3 : 1);
}

// The row as the level stands: its own name and picture, the lock and price while not owned,
// the play button once owned.
void LevelItemUI::showOwnedLook(bool isOwned) {
    showHiddenLook(false);
    setActive(locker, !isOwned);
    if (Label* l = labelName.get())
        l->setText(itemText(SHOP_TYPE::LEVEL, level));
    showPicture(levelRowPicture(world(), level));
    setActive(priceButton, !isOwned);
    setActive(playButton, isOwned);
    // The full price shows, struck through, below the name only when the level costs less.
    if (Label* l = labelPrice.get()) {
        l->gameObject().setActive(!isOwned && fullPrice != price);
        setActive(strike, true);
    }
    if (isOwned)
        setActive(videoButton, false);
}

// The charged price on the button; a level that costs nothing reads "Free", with no coin.
void LevelItemUI::showChargedPrice() {
    Label* l = labelCharged.get();
    if (!l)
        return;
    const bool free = price == 0;
    l->setText(free ? selectedText("levelfree") : std::to_string(price));
    if (UISprite* c = coin.get())
        c->gameObject().setActive(!free);
    if (GameObject* parent = l->transform().parent()) {
        if (ui::PriceLayout* row = parent->getComponent<ui::PriceLayout>())
            row->layout();
    }
}

void LevelItemUI::OnCoinAmountChange(std::int32_t coins) {
    if (coins < price && !owned()) {
        const CorvelBridge* bridge = CorvelBridge::instance();
        const int used = bridge ? bridge->RewardedLevelPlayToday() : 0;
        setActive(videoButton, used < kFreeTrialsADay && id != kHiddenLevelId);
    }
    GameObject* b = priceButton.get();
    Button* button = b ? b->getComponent<Button>() : nullptr;
    if (button && coin && labelCharged)
        ui::PriceButton{button, coin.get(), labelCharged.get()}.setAffordable(coins >= price);
}

void LevelItemUI::clickItem() {
    GameData::gameMode = GameMode::NORMAL;
    if (LevelPanel* menu = menuUI.get()) {
        if (owned())
            menu->LoadLevel(level, false);
        else
            menu->ShowConfirmUnlock(itemString, price, this);
    }
    char event[32];
    std::snprintf(event, sizeof event, "play_level_%02d", id);
    CorvelBridge::LogEvent(event);
}

void LevelItemUI::watchVideoFreeTrial() {
    CorvelBridge::LogEvent("trail_level_" + std::to_string(id));
    const Ref<LevelItemUI> self(this);
    ApplovinBridge::get(world()).ShowRewarAdsApplovin([self] {
        if (LevelItemUI* row = self.get())
            row->FreeTrialReward();
    });
}

void LevelItemUI::FreeTrialReward() {
    // Each free play counts toward today's limit of trial adverts.
    CorvelBridge& bridge = CorvelBridge::get(world());
    bridge.setRewardedLevelPlayToday(bridge.RewardedLevelPlayToday() + 1);
    if (LevelPanel* menu = menuUI.get())
        menu->LoadLevel(level, true);
}

std::string LevelItemUI::GetMissionDesc(const UnlockMission* mission) const {
    return mission ? mission->ToString() : std::string();
}

void LevelItemUI::OnMissionAlertButton() {
    LevelPanel* menu = menuUI.get();
    LevelController* popup = menu ? menu->levelController.get() : nullptr;
    if (!popup)
        return;
    popup->ShowMapQuest(GetMissionDesc(&um));
    ShowMissionReward(um);
    if (PanelMission* card = popup->panelMission.get())
        card->ShowMission(um);
}

void LevelItemUI::ShowMissionReward(const UnlockMission& mission) const {
    if (mission.missionType == MissionType::None)
        return;
    LevelPanel* menu = menuUI.get();
    LevelController* popup = menu ? menu->levelController.get() : nullptr;
    const GameFlowData* flow = GameFlowData::instance();
    if (!popup || !flow)
        return;
    const auto reward = [&](SHOP_TYPE type, int rewardId, bool first) {
        const CataloguePool* pool = flow->pool(type);
        const char* prefix = type == SHOP_TYPE::DOLL      ? "doll"
                             : type == SHOP_TYPE::VEHICLE ? "vehicle"
                             : type == SHOP_TYPE::KIT     ? "kit"
                                                          : "prop";
        const CatalogueEntry* entry = pool ? getPrefab(*pool, rewardId) : nullptr;
        if (!entry) {
            if (pool)
                log::warn("level ", id, ": mission reward ", toString(type), " ", rewardId,
                          " is in no catalogue; shown as coins");
            popup->GetMapQuestItem(selectedText("mission_coin"), false, "gold", rewardId);
        } else if (type == SHOP_TYPE::LEVEL) {
            popup->GetMapQuestItem(itemText(type, *entry), true,
                                   first ? std::to_string(rewardId) : levelPictureName(rewardId), 0);
        } else {
            popup->GetMapQuestItem(itemText(type, *entry), false, prefix + std::to_string(rewardId), 0);
        }
    };
    reward(mission.unlockTypeFirst, mission.unlockSIDFirst, true);
    if (mission.unlockTypeSecond != SHOP_TYPE::NONE)
        reward(mission.unlockTypeSecond, mission.unlockSIDSecond, false);
}

void LevelItemUI::ReCheckItem() {
    setActive(locker, !owned());
}

void LevelItemUI::unlock() {
    showOwnedLook(true);
}

void LevelItemUI::onDestroy() {
    if (coinChange_) {
        if (PlayerPersistentData* player = PlayerPersistentData::instance())
            player->OnCoinChange.unsubscribe(coinChange_);
        coinChange_ = 0;
    }
}

// --- the row --------------------------------------------------------------------------------------

LevelItemUI* buildLevelItem(World& world, GameObject* parent, float width) {
    registerShopArt();
    registerEndgameArt();
    UISprite* face = ui::widget<UISprite>(world, parent, "levelItem", {0, 0}, {width, kRowHeight},
                                          theme::kPanelPicture, UISprite::Type::Sliced);
    face->setColor(ui::kStripe);
    GameObject* r = &face->gameObject();
    LevelItemUI* row = r->addComponent<LevelItemUI>();
    const Ref<LevelItemUI> self(row);
    const auto tapDoes = [self](Button* b, void (LevelItemUI::*what)()) {
        b->onClick.subscribe([self, what] {
            if (LevelItemUI* item = self.get())
                (item->*what)();
        });
    };
    tapDoes(r->addComponent<Button>(), &LevelItemUI::clickItem);

    RowBox* parts = ui::widget<RowBox>(world, r, "parts", {0, 0}, {width, kRowHeight});
    parts->setPadding({kPadding, 0, kPadding, 0});
    parts->setGap(kPadding);
    GameObject* p = &parts->gameObject();

    // The picture in a dark frame, the lock over it and the mission badge on its corner.
    UISprite* frame = ui::widget<UISprite>(world, p, "pictureFrame", {0, 0}, kFrame, theme::kPanelPicture,
                                           UISprite::Type::Sliced);
    frame->setColor(ui::kFrame);
    GameObject* f = &frame->gameObject();
    row->sprItem = ui::widget<UISprite>(world, f, "sprItem", {0, 0}, {});
    UISprite* lock = ui::widget<UISprite>(world, f, "locker", {0, 0}, kFrame - Vec2{8, 8},
                                          theme::kPanelPicture, UISprite::Type::Sliced);
    lock->setColor(Color(0, 0, 0, kDim));
    row->lockIcon = ui::icon(world, &lock->gameObject(), "lockIcon", "shop/lock",
                             (Vec2{kLock, kLock} - kFrame) * 0.5f + Vec2{kLockInset, kLockInset}, kLock);
    row->locker = &lock->gameObject();
    Button* badge =
        ui::faceButton(world, f, "missionAlert", kFrame * 0.5f - Vec2{kBadge / 4, kFrame.y - kBadge / 4},
                       {kBadge, kBadge}, theme::kRoundPicture, ui::kRed);
    ui::caption(world, &badge->gameObject(), "missionMark", {0, -2}, {}, theme::kFigureText, "!");
    tapDoes(badge, &LevelItemUI::OnMissionAlertButton);
    row->missionAlert = &badge->gameObject();

    // Name, and below it the full price struck through (or the hidden level's hint).
    const float infoWidth = width - 4 * kPadding - kFrame.x - kActionsWidth;
    ColumnBox* info = ui::widget<ColumnBox>(world, p, "info", {0, 0}, {infoWidth, kRowHeight});
    info->setAlign(BoxLayout::Align::Start);
    info->setJustify(BoxLayout::Align::Center);
    info->setGap(theme::kRowGap);
    Label* name = ui::widget<Label>(world, &info->gameObject(), "labelName", {0, 0}, {infoWidth, kNameHeight},
                                    "", theme::kBodyText);
    name->setColor(ui::kInk);
    name->setBold(true);
    name->setAlignment(TextAlign::Left);
    name->setFitToBox(true);
    name->setMaxLines(2);
    name->setMinFontSize(theme::kMinText);
    row->labelName = name;
    Label* full = ui::widget<Label>(world, &info->gameObject(), "labelPrice", {0, 0},
                                    {infoWidth, kPriceHeight}, "", 30);
    full->setColor(ui::kInkMuted);
    full->setAlignment(TextAlign::Left);
    full->setFitToBox(true);
    full->setMinFontSize(18);
    full->setMaxLines(1);
    row->labelPrice = full;
    row->strike = &ui::strikeThrough(world, full, ui::kRed)->gameObject();

    // The price (or play) button, and the free-trial advert below it.
    ColumnBox* actions = ui::widget<ColumnBox>(world, p, "actions", {0, 0}, {kActionsWidth, kRowHeight});
    actions->setJustify(BoxLayout::Align::Center);
    actions->setGap(theme::kRowGap);
    GameObject* a = &actions->gameObject();
    const ui::PriceButton buy =
        ui::priceButton(world, a, "priceButton", 0, true, {kActionsWidth, theme::kPrice.y});
    tapDoes(buy.button, &LevelItemUI::clickItem);
    row->priceButton = &buy.button->gameObject();
    row->sprPrice = buy.button->target();
    row->coin = buy.coin;
    row->labelCharged = buy.price;
    Button* play = ui::button(world, a, "playButton", {0, 0}, {kActionsWidth, theme::kPrice.y},
                              selectedText("play"), theme::kButtonPicture, ui::kGreen, theme::kButtonText);
    tapDoes(play, &LevelItemUI::clickItem);
    row->playButton = &play->gameObject();
    Button* video =
        ui::faceButton(world, a, "videoButton", {0, 0}, kVideoButton, theme::kButtonPicture, ui::kBlue);
    tapDoes(video, &LevelItemUI::watchVideoFreeTrial);
    RowBox* videoRow = ui::widget<RowBox>(world, &video->gameObject(), "videoRow", {0, -3}, kVideoButton);
    videoRow->setPadding({theme::kIconGap, 0, theme::kIconGap, 0});
    videoRow->setGap(theme::kIconGap / 2);
    ui::icon(world, &videoRow->gameObject(), "videoIcon", "tally/play", {0, 0}, kVideoIcon);
    row->lbWatchVideoFreeTrail =
        ui::caption(world, &videoRow->gameObject(), "lbWatchVideoFreeTrail", {0, 0},
                    {kVideoButton.x - kVideoIcon - theme::kIconGap * 2.5f, kVideoButton.y - 10}, 24);
    row->lbWatchVideoFreeTrail->setMaxLines(3);
    row->lbWatchVideoFreeTrail->setMinFontSize(16);
    row->videoButton = &video->gameObject();
    video->gameObject().setActive(false);
    return row;
}

}  // namespace ts::game
