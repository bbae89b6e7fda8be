/*
 * Runs the profile panel, where avatars and frames are viewed, collected or bought, and saved as
 * the player's choice, and builds its widgets. buildProfilePanel makes one entry per mission and
 * binds the buttons to the UpdateUserInfo on the veil. Showing the panel reloads the stored ids; a
 * tap on an entry goes through UserInfoItem::OnSelectButton into SetUserInfo, which sets the
 * pending avatarId or avatarFrameId, and OnSaveButton copies both to the player data. An entry has
 * to be selected after UpdateItem, because refreshing the avatars also rewrites the shared button.
 */
#include "game/menu/update_user_info.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/menu/avatar_missions.h"
#include "game/menu/avatar_sprite_controller.h"
#include "game/menu/menu_name_editor.h"
#include "game/menu/profile_art.h"
#include "game/menu/rank_panel.h"
#include "game/menu/shop_coin_ui.h"
#include "game/run/game_flow_data.h"
#include "game/ui/kit_art.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr Vec2 kPanel{1560, 800};  // its close button keeps below the coin counter
constexpr float kLeft = 500;       // the preview's column
constexpr float kPreview = 240;
constexpr float kEntry = 116;  // a grid entry
constexpr float kEntryGap = 14;
// Seven cells of kEntry + kEntryGap = 130 units take 910 across, which has to fit in the width
// left beside kLeft.
constexpr int kColumns = 7;
constexpr Vec2 kAction{360, 100};

const Color kSelected = ui::kGold;

// A tab's face and its size: the picture's own.
void setTab(const Ref<Button>& tab, bool on) {
    // The two pictures may differ in size, so the face is resized to the one it now shows. If the
    // picture is not found, the name is still set and the old size stays.
    Button* b = tab.get();
    UISprite* face = b ? b->getComponent<UISprite>() : nullptr;
    if (!face)
        return;
    const std::string picture = on ? "AvatarTabOn" : "AvatarTabOff";
    face->setPictureName(picture);
    if (const Picture* p = Pictures::find(picture))
        face->setSize({static_cast<float>(p->width()), static_cast<float>(p->height())});
}

}  // namespace

// --- the panel ----------------------------------------------------------------------------------

void UpdateUserInfo::setCollectButton(const std::string& caption, bool enabled, const std::string& face) {
    // UserInfoItem calls this on a refresh, without a face, and on a selection, with one. An empty
    // face leaves the current picture alone, so a refresh changes just the caption and whether the
    // button takes taps.
    Button* b = collectButton.get();
    if (!b)
        return;
    b->setIsEnabled(enabled);
    if (Label* l = b->gameObject().getComponentInChildren<Label>(true))
        l->setText(caption);
    if (!face.empty()) {
        if (UISprite* s = b->getComponent<UISprite>())
            s->setPictureName(face);
    }
}

void UpdateUserInfo::markSelected(UserInfo tab, const UserInfoItem* picked) {
    // The whole tab is recoloured, so the earlier selection loses its gold without having to be
    // remembered. An empty Ref gives no face and is skipped, so a null `picked` matches nothing.
    for (const Ref<UserInfoItem>& e : tab == UserInfo::Avatar ? avatarList : frameList) {
        UserInfoItem* item = e.get();
        if (UISprite* face = item ? item->getComponent<UISprite>() : nullptr)
            face->setColor(item == picked ? kSelected : ui::kStage);
    }
}

void UpdateUserInfo::UpdatePlayerName(const std::string& name) {
    if (Label* l = username.get())
        l->setText(displayNameText(name));
}

void UpdateUserInfo::UpdateItem() {
    const AvatarMissionController* lists = missions.get();
    const AvatarSpriteController* pictures = sprites.get();
    if (!lists || !pictures)
        return;
    // The index ties the lists together: entry i takes mission i and picture i, and i becomes its
    // id, so their order must agree. The loop stops at the shorter list. SetItem may also write to
    // the player data when it finds a mission newly completed.
    for (size_t i = 0; i < avatarList.size() && i < lists->amList.size(); ++i) {
        UserInfoItem* item = avatarList[i].get();
        if (!item)
            continue;
        const AvatarMission& m = lists->amList[i];
        item->SetItem(static_cast<int>(i), UserInfo::Avatar, m.amType, AvatarFrameMissionType::None,
                      m.require, collectButton);
        showPicture(item->picture, pictures->GetAvatar(static_cast<int>(i)));
    }
    for (size_t j = 0; j < frameList.size() && j < lists->afmList.size(); ++j) {
        UserInfoItem* item = frameList[j].get();
        if (!item)
            continue;
        const AvatarFrameMission& m = lists->afmList[j];
        item->SetItem(static_cast<int>(j), UserInfo::Frame, AvatarMissionType::Free, m.afmType, m.require,
                      collectButton);
        showPicture(item->picture, pictures->GetAvatarFrame(static_cast<int>(j)));
    }
}

void UpdateUserInfo::SetTabPanel(const Ref<GameObject>& activePanel1, const Ref<GameObject>& activePanel2) {
    // The first argument is the page to show, the second the page to hide.
    if (GameObject* on = activePanel1.get())
        on->setActive(true);
    if (GameObject* off = activePanel2.get())
        off->setActive(false);
}

void UpdateUserInfo::OnAvatarButton() {
    // Switching tabs leaves currentUserInfo and the pending ids alone, so the shared button still
    // acts on the entry selected last, even while its page is hidden.
    SetTabPanel(avatarPanel, framePanel);
    setTab(avatarTab, true);
    setTab(frameTab, false);
}

void UpdateUserInfo::OnFrameButton() {
    SetTabPanel(framePanel, avatarPanel);
    setTab(avatarTab, false);
    setTab(frameTab, true);
}

void UpdateUserInfo::SetMissionText(const std::string& text, bool activeCoin, bool activeRankMission) {
    if (Label* l = missionText.get())
        l->setText(text);
    if (GameObject* c = coin.get())
        c->setActive(activeCoin);
    if (Label* r = rankMission.get())
        r->gameObject().setActive(activeRankMission);
}

void UpdateUserInfo::preview(int avatar, int frame) {
    // The pending ids are not touched here, which lets SetUserInfo show a locked entry without
    // choosing it.
    const AvatarSpriteController* pictures = sprites.get();
    if (!pictures)
        return;
    showPicture(userAvatar, pictures->GetAvatar(avatar));
    showPicture(userAvatarFrame, pictures->GetAvatarFrame(frame));
}

void UpdateUserInfo::SetUserInfo(UserInfo userInfo, int userInfoId, bool isUnlocked) {
    currentUserInfo = userInfo;
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    // Refers to the pending id of the entry's own kind, so the writes below reach avatarId or
    // avatarFrameId and the other one keeps its value.
    int& pending = userInfo == UserInfo::Avatar ? avatarId : avatarFrameId;
    if (isUnlocked) {
        pending = userInfoId;
        preview(avatarId, avatarFrameId);
        return;
    }
    // A locked entry is only looked at: saving keeps what is stored.
    if (player)
        pending = userInfo == UserInfo::Avatar ? player->AvatarId() : player->AvatarFrameId();
    // The tapped id goes straight to the preview, beside the pending id of the other kind. With
    // avatar 2 stored and 5 pending, tapping the locked avatar 7 puts avatarId back to 2 and
    // previews 7; saving then stores 2.
    if (userInfo == UserInfo::Avatar)
        preview(userInfoId, avatarFrameId);
    else
        preview(avatarId, userInfoId);
}

void UpdateUserInfo::OnClaimButton() {
    UserInfoItem* item = (currentUserInfo == UserInfo::Frame ? currentFrame : currentAvatar).get();
    if (!item)
        return;
    // A coin avatar is not collected here: the question opens, and OnBuyButton finishes the
    // purchase. The test precedes the state check because buying does not require
    // kMissionClaimable.
    if (item->isCoin()) {
        ShowAlertPanel();
        return;
    }
    if (item->type != kMissionClaimable)
        return;
    // The state is stored before UpdateItem because SetItem rereads it from the player data and
    // unlocks the entry from it. Selecting before that refresh would treat the entry as still
    // locked.
    item->setState(kMissionClaimed);
    UpdateItem();
    // The collected entry is the player's now: it becomes the pending choice at once.
    item->OnSelectButton();
}

void UpdateUserInfo::ShowAlertPanel() {
    // The price shown is the `require` of currentAvatar, the same field OnBuyButton charges, so
    // both must keep reading the same entry.
    const UserInfoItem* item = currentAvatar.get();
    if (Label* q = alertQuestion.get(); q && item)
        q->setText(formatText(selectedText("profile_buyquestion"), {std::to_string(item->require)}));
    if (GameObject* a = alertPanel.get())
        a->setActive(true);
}

void UpdateUserInfo::HideAlertPanel() {
    if (GameObject* a = alertPanel.get())
        a->setActive(false);
}

void UpdateUserInfo::OnBuyButton() {
    UserInfoItem* item = currentAvatar.get();
    PlayerPersistentData* player = PlayerPersistentData::instance();
    // The conditions are tested again at the moment of payment. The claimed test keeps a second
    // press from charging twice, and the coin check comes last because it needs a valid item. If a
    // test fails, nothing is spent and the question stays open.
    if (!item || !player || !item->isCoin() || item->type == kMissionClaimed ||
        !ShopCoinUI::CheckEnoughCoin(item->require))
        return;
    // With 500 coins and a `require` of 300 the balance becomes 200. Payment and state are both
    // recorded before UpdateItem, so the refresh reads the avatar as owned.
    player->setCoin(player->Coin() - item->require);
    item->setState(kMissionClaimed);
    item->isUnlocked = true;
    UpdateItem();
    HideAlertPanel();
    // Selecting last makes the bought avatar the pending choice and sets the shared button again,
    // which the refresh left as the avatar loop ended.
    item->OnSelectButton();
}

void UpdateUserInfo::OnSaveButton() {
    // These are the pending ids. SetUserInfo has already put the stored id back for a locked
    // entry, so a mere preview is not saved.
    if (RankPanel* rank = rankPanel.get())
        rank->UpdateAvatar(avatarId, avatarFrameId);
    if (PlayerPersistentData* player = PlayerPersistentData::instance()) {
        player->setAvatarId(avatarId);
        player->setAvatarFrameId(avatarFrameId);
    }
    // The component sits on the veil, so this closes the whole panel.
    gameObject().setActive(false);
}

void UpdateUserInfo::onEnable() {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    if (!player)
        return;
    // Reloading the ids first drops a choice left unsaved at the last closing.
    avatarId = player->AvatarId();
    avatarFrameId = player->AvatarFrameId();
    // Must run before an entry is selected: OnSelectButton relies on the progress, state and lock
    // that SetItem reads here.
    UpdateItem();
    UpdatePlayerName(player->UserDisplayName());
    HideAlertPanel();
    preview(avatarId, avatarFrameId);
    // The panel opens on the chosen avatar, its mission and the button it allows.
    currentFrame = {};
    markSelected(UserInfo::Frame, nullptr);
    // The stored id serves as an index, so its range is checked. Outside the list no entry is
    // selected, and the preview set above stays.
    if (avatarId >= 0 && static_cast<size_t>(avatarId) < avatarList.size()) {
        if (UserInfoItem* chosen = avatarList[static_cast<size_t>(avatarId)].get())
            chosen->OnSelectButton();
    }
    OnAvatarButton();
}

// --- building -----------------------------------------------------------------------------------

namespace {

// One grid of entries on its page: the entry's face, its picture and its lock.
std::vector<Ref<UserInfoItem>> buildEntries(World& world, GameObject* page, const std::string& prefix,
                                            int count, Vec2 pageSize, UserInfo info, UpdateUserInfo* panel) {
    const float cell = kEntry + kEntryGap;
    // The offset is the centre of the first cell, with the columns spread evenly about the middle:
    // x = -130 * 7 / 2 + 65 = -390, and the seventh column falls at -390 + 6 * 130 = 390.
    Grid* grid = ui::cardGrid(world, page, prefix + "Grid",
                              {-cell * kColumns / 2 + cell / 2, -pageSize.y / 2 + cell / 2 + theme::kGap},
                              kColumns, {kEntry, kEntry}, kEntryGap);
    std::vector<Ref<UserInfoItem>> out;
    for (int i = 0; i < count; ++i) {
        const std::string name = prefix + std::to_string(i);
        Button* face = ui::faceButton(world, &grid->gameObject(), name, {0, 0}, {kEntry, kEntry},
                                      theme::kRoundPicture, ui::kStage);
        UserInfoItem* item = face->gameObject().addComponent<UserInfoItem>();
        item->userInfo = info;
        // The id equals the entry's position in the returned vector, which UpdateItem and onEnable
        // index by id.
        item->userInfoId = i;
        item->owner = panel;
        if (info == UserInfo::Frame)  // a frame is shown round the player's own first face
            ui::icon(world, &face->gameObject(), name + "Base", avatarPicture(0), {0, 0}, kEntry - 30);
        // The sizes nest: on the 116-unit entry a frame takes 108 and the face beneath it 86, so
        // the frame's rim shows round the face. UpdateItem later sets this picture by id.
        item->picture = ui::icon(world, &face->gameObject(), name + "Picture", {}, {0, 0},
                                 info == UserInfo::Frame ? kEntry - 8 : kEntry - 14);
        item->lockGo = &ui::icon(world, &face->gameObject(), name + "Lock", kLockPicture, {0, 0}, kEntry - 40)
                            ->gameObject();
        // The handler keeps a Ref, not the raw pointer, and a tap does nothing once that Ref gives
        // null.
        const Ref<UserInfoItem> ref(item);
        face->onClick.subscribe([ref] {
            if (UserInfoItem* e = ref.get())
                e->OnSelectButton();
        });
        out.emplace_back(item);
    }
    // The entries were all created at {0, 0}; this call lays them out, so it has to follow the
    // loop.
    grid->reposition();
    return out;
}

}  // namespace

ui::TitledPanel buildProfilePanel(World& world, GameObject* canvasRoot, const std::string& title,
                                  const std::string& closeName) {
    ui::registerKitArt();
    AvatarSpriteController* pictures = avatarData(world);
    const ui::TitledPanel p = ui::titledPanel(world, canvasRoot, "avatarInfoPanel", title, kPanel, closeName);
    UpdateUserInfo* panel = p.veil->addComponent<UpdateUserInfo>();
    panel->sprites = pictures;
    // The grids below take their entry counts from these lists, so the object avatarData returns
    // has to carry the mission controller as well as the pictures.
    AvatarMissionController* lists = pictures->getComponent<AvatarMissionController>();
    panel->missions = lists;
    const Ref<UpdateUserInfo> self(panel);
    // Turns a panel method without arguments into a click handler. The panel is looked up through
    // its Ref on each click, and the click is ignored if that gives null.
    auto bind = [self](Button* b, void (UpdateUserInfo::*op)()) {
        b->onClick.subscribe([self, op] {
            if (UpdateUserInfo* u = self.get())
                (u->*op)();
        });
    };

    const Vec2 room = p.content->size();
    RowBox* body = ui::widget<RowBox>(world, &p.content->gameObject(), "profileBody", {0, 0}, room);
    body->setGap(theme::kGap);
    body->setJustify(BoxLayout::Align::Center);

    // The left column: the preview, the name, the mission and the two buttons.
    ColumnBox* left =
        ui::widget<ColumnBox>(world, &body->gameObject(), "profileLeft", {0, 0}, {kLeft, room.y});
    left->setGap(theme::kRowGap * 2);
    left->setJustify(BoxLayout::Align::Center);
    GameObject* l = &left->gameObject();
    UISprite* stage = ui::icon(world, l, "userStage", theme::kRoundPicture, {0, 0}, kPreview);
    stage->setColor(ui::kStage);
    panel->userAvatar =
        ui::icon(world, &stage->gameObject(), "userAvatar", avatarPicture(0), {0, 0}, kPreview - 40);
    panel->userAvatarFrame =
        ui::icon(world, &stage->gameObject(), "userAvatarFrame", {}, {0, 0}, kPreview - 16);
    Label* name = ui::widget<Label>(world, l, "username", {0, 0}, {kLeft, 60}, "", kNameText);
    name->setColor(ui::kInk);
    name->setMaxLines(1);
    name->setFitToBox(true);
    name->setMinFontSize(theme::kMinText);
    panel->username = name;
    Label* mission = ui::widget<Label>(world, l, "missionText", {0, 0}, {kLeft, 100}, "", 34);
    mission->setColor(ui::kInkMuted);
    mission->setFitToBox(true);
    mission->setMaxLines(3);
    mission->setMinFontSize(theme::kMinText);
    panel->missionText = mission;
    // The coin and the rank label share this row; selecting an entry shows at most one of them,
    // through SetMissionText.
    RowBox* extra = ui::widget<RowBox>(world, l, "missionExtra", {0, 0}, {kLeft, 50});
    extra->setGap(theme::kIconGap);
    extra->setJustify(BoxLayout::Align::Center);
    panel->coin =
        &ui::icon(world, &extra->gameObject(), "coin", theme::kCoinPicture, {0, 0}, 46)->gameObject();
    Label* rank =
        ui::widget<Label>(world, &extra->gameObject(), "rankMission", {0, 0}, {kLeft - 80, 50}, "", 34);
    rank->setColor(ui::kGoldInk);
    rank->setBold(true);
    panel->rankMission = rank;
    Button* collect =
        ui::button(world, l, "collectButton", {0, 0}, kAction, selectedText("profile_collected"),
                   "avatarclaim", Color::white(), theme::kButtonText);
    panel->collectButton = collect;
    bind(collect, &UpdateUserInfo::OnClaimButton);
    Button* save = ui::button(world, l, "OnSaveButton", {0, 0}, kAction, selectedText("profile_save"),
                              theme::kButtonPicture, ui::kBlue, theme::kButtonText);
    bind(save, &UpdateUserInfo::OnSaveButton);

    // The right column: the tabs over the two pages of entries.
    const float rightWidth = room.x - kLeft - theme::kGap;
    ColumnBox* right =
        ui::widget<ColumnBox>(world, &body->gameObject(), "profileRight", {0, 0}, {rightWidth, room.y});
    right->setGap(theme::kGap / 2);
    GameObject* r = &right->gameObject();
    RowBox* tabs = ui::widget<RowBox>(world, r, "profileTabs", {0, 0}, {rightWidth, 100});
    tabs->setGap(theme::kTabGap);
    tabs->setJustify(BoxLayout::Align::Center);
    const auto tab = [&](const char* tabName, const char* key) {
        Button* b = ui::button(world, &tabs->gameObject(), tabName, {0, 0}, {300, 96}, selectedText(key),
                               "AvatarTabOff", Color::white(), theme::kTabText);
        return b;
    };
    Button* avatarTab = tab("OnAvatarButton", "profile_avatars");
    Button* frameTab = tab("OnFrameButton", "profile_frames");
    panel->avatarTab = avatarTab;
    panel->frameTab = frameTab;
    bind(avatarTab, &UpdateUserInfo::OnAvatarButton);
    bind(frameTab, &UpdateUserInfo::OnFrameButton);
    // A page gets the height left under the 100-unit tab row and one column gap, so a change to
    // the tab row's height has to be repeated here.
    const Vec2 pageSize{rightWidth, room.y - 100 - right->gap()};
    const auto page = [&](const char* pageName) {
        UISprite* s = ui::widget<UISprite>(world, r, pageName, {0, 0}, pageSize, theme::kRowPicture,
                                           UISprite::Type::Sliced);
        s->setColor(ui::kStripe);
        return &s->gameObject();
    };
    GameObject* avatars = page("avatarPanel");
    GameObject* frames = page("framePanel");
    panel->avatarPanel = avatars;
    panel->framePanel = frames;
    // One entry is built per mission, which keeps avatarList and amList the same length. Missions
    // and locks are filled in by UpdateItem when the panel is shown.
    panel->avatarList = buildEntries(world, avatars, "avatarItem", static_cast<int>(lists->amList.size()),
                                     pageSize, UserInfo::Avatar, panel);
    panel->frameList = buildEntries(world, frames, "frameItem", static_cast<int>(lists->afmList.size()),
                                    pageSize, UserInfo::Frame, panel);
    frames->setActive(false);
    // Works through the tab and page Refs, so it has to come after they are assigned. It also
    // gives both tabs the size of their pictures in place of the 300 by 96 they were built with.
    panel->OnAvatarButton();

    // The buy question.
    const ui::Confirmation alert =
        ui::confirmation(world, canvasRoot, "alertPanel", "", "OnBuyButton", "HideAlertPanel",
                         selectedText("profile_buy"), selectedText("no"));
    // The question is built under canvasRoot, beside the panel and not inside it, so it is shown
    // and hidden on its own; onEnable makes sure it starts hidden.
    panel->alertPanel = alert.veil;
    panel->alertQuestion = alert.question;
    bind(alert.yes, &UpdateUserInfo::OnBuyButton);
    return p;
}

}  // namespace ts::game
