/*
 * Lays out one score row from left to right, then fills it with a player's data. buildRankSlot
 * makes the widgets with empty texts and stores them in the RankSlot; SetRankSlot writes through
 * those Refs and can be called again to show another player in the same row. The builder has to
 * run first, as it also sets the base avatar that SetRankSlot falls back on.
 */
#include "game/menu/rank_slot.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/menu/avatar_sprite_controller.h"
#include "game/menu/menu_name_editor.h"
#include "game/menu/profile_art.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

constexpr float kRowHeight = RankSlot::kHeight;
constexpr float kFace = 84;

}  // namespace

void RankSlot::SetRankSlot(int place, const std::string& countryPicture, const std::string& name,
                           int64_t points, const std::string& avatarPicture,
                           const std::string& framePicture) {
    // Places 0, 1 and 2 have their own background, medal and red figure: place 1 uses slotrank1
    // and rank1 and reads "2". Place 3, like a negative place, gets the normal background and an
    // empty medal name.
    const bool top = place >= 0 && place <= 2;
    showPicture(slotRank, top ? "slotrank" + std::to_string(place) : "slotranknormal");
    if (Label* l = position.get()) {
        l->setText(std::to_string(place + 1));
        l->setColor(top ? kTopColor : kColor);
    }
    showPicture(avatar, avatarPicture.empty() ? baseAvatar : avatarPicture);
    showPicture(avatarFrame, framePicture);
    showPicture(country, countryPicture);
    if (Label* l = playerName.get())
        l->setText(name);
    if (Label* l = score.get())
        l->setText(std::to_string(points));
    showPicture(medalRank, top ? "rank" + std::to_string(place) : std::string());
}

RankSlot* buildRankSlot(World& world, GameObject* parent, const std::string& name, float width) {
    namespace theme = ui::theme;
    UISprite* row = ui::widget<UISprite>(world, parent, name, {0, 0}, {width, kRowHeight}, "slotranknormal",
                                         UISprite::Type::Sliced);
    RankSlot* slot = row->gameObject().addComponent<RankSlot>();
    slot->slotRank = row;
    slot->baseAvatar = avatarPicture(0);
    GameObject* r = &row->gameObject();
    // x is the left edge of the free space, measured from the row's centre. next(w) returns the
    // centre of a piece w wide and moves x past it and a gap, so the calls must stay in on-screen
    // order.
    float x = -width / 2 + theme::kRowPadding;
    const auto next = [&x](float w) {
        const float centre = x + w / 2;
        x += w + theme::kIconGap;
        return centre;
    };
    Label* place = ui::widget<Label>(world, r, name + "Position", {next(80), 0}, {80, kRowHeight - 20}, "",
                                     theme::kFigureText);
    place->setBold(true);
    place->setFitToBox(true);
    slot->position = place;
    slot->medalRank = ui::icon(world, r, name + "Medal", {}, {next(kFace), 0}, kFace);
    slot->country = ui::widget<UISprite>(world, r, name + "Country", {next(84), 0}, {84, 56}, kNeutralFlag);
    // Taken once because the avatar and its frame share this centre; a second next would push the
    // frame aside. The avatar is 84 - 12 = 72 wide, inside the 84 frame.
    const float faceAt = next(kFace);
    slot->avatar = ui::icon(world, r, name + "Avatar", slot->baseAvatar, {faceAt, 0}, kFace - 12);
    slot->avatarFrame = ui::icon(world, r, name + "Frame", {}, {faceAt, 0}, kFace);
    const float scoreWidth = 260;
    // The name gets the space left between x and the score. It must be worked out before next
    // moves x; the score then ends one padding short of the row's right edge.
    const float nameWidth = width / 2 - theme::kRowPadding - scoreWidth - theme::kIconGap - x;
    Label* player = ui::widget<Label>(world, r, name + "Name", {next(nameWidth), 0},
                                      {nameWidth, kRowHeight - 24}, "", kNameText);
    player->setColor(ui::kInk);
    player->setAlignment(TextAlign::Left);
    player->setMaxLines(1);
    player->setFitToBox(true);
    player->setMinFontSize(theme::kMinText);
    slot->playerName = player;
    Label* points = ui::widget<Label>(world, r, name + "Score", {next(scoreWidth), 0},
                                      {scoreWidth, kRowHeight - 24}, "", theme::kFigureText);
    points->setColor(ui::kInk);
    points->setBold(true);
    points->setAlignment(TextAlign::Right);
    points->setFitToBox(true);
    slot->score = points;
    return slot;
}

}  // namespace ts::game
