/*
 * Fills one calendar cell and passes its taps on. SetItem sorts a reward into one of three kinds:
 * coins, a catalogue item, or an avatar or frame, and the kind decides both the text and the
 * picture. The labels and sprites are looked up through their Refs, and an empty one is skipped,
 * so a cell may lack some of its parts.
 */
#include "game/rewards/login_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/picture.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/menu/item_pictures.h"
#include "game/rewards/daily_reward_ui.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

constexpr float kIconBox = 130;  // canvas units an item's picture may fill

// NONE stands for a reward that is not in a shop catalogue; SetItem tests for it to choose the
// text and the picture.
SHOP_TYPE shopTypeOf(DailyRewardType t) {
    switch (t) {
        case DailyRewardType::Vehicle:
            return SHOP_TYPE::VEHICLE;
        case DailyRewardType::Prop:
            return SHOP_TYPE::PROP;
        case DailyRewardType::Doll:
            return SHOP_TYPE::DOLL;
        default:
            return SHOP_TYPE::NONE;
    }
}

}  // namespace

void LoginItem::SetItem(DailyRewardType drType, int value, int day, int today) {
    // Days count from 0 but are shown from 1: with today = 4, day 2 reads as day 3 and day 4 as
    // today.
    if (Label* l = lbDay.get())
        l->setText(day == today ? selectedText("today")
                                : selectedText("day") + " " + std::to_string(day + 1));
    if (UISprite* face = sprName.get())
        face->setPictureName(day == today ? "red" : "nutgrey");
    const SHOP_TYPE item = shopTypeOf(drType);
    std::string text;
    // `value` changes its meaning with the type: an amount for coins, an index into the pool for
    // catalogue items, and a number within the name for avatars and frames.
    if (drType == DailyRewardType::Coin) {
        text = formatText("+ {0}", {std::to_string(value)});
    } else if (item != SHOP_TYPE::NONE) {
        const GameFlowData* flow = GameFlowData::instance();
        const CataloguePool* pool = flow ? flow->pool(item) : nullptr;
        // The catalogue's entry number `value`; an index past its end shows the item's key.
        const bool listed = pool && value >= 0 && static_cast<size_t>(value) < pool->size();
        text = listed ? itemText(item, (*pool)[static_cast<size_t>(value)])
                      : std::string(toString(item)) + std::to_string(value);
        // The item photographed for the cell, as the shop shows it.
        if (listed)
            ensureItemPicture(world(), item, (*pool)[static_cast<size_t>(value)]);
    } else {
        // "avatar{0}" and "frame{0}" in English, as the calendar has always named them.
        text = formatText(selectedText(drType == DailyRewardType::Avatar ? "login_avatar" : "login_frame"),
                          {std::to_string(value)});
    }
    if (Label* l = lbCoin.get())
        l->setText(text);
    if (UISprite* pic = icon.get()) {
        if (item != SHOP_TYPE::NONE) {
            showItemPicture(*pic, item, value, {kIconBox, kIconBox});
        } else {
            pic->gameObject().setActive(true);
            // Coins share one picture whatever the amount; avatars and frames add their number to
            // the type's name.
            pic->setPictureName(drType == DailyRewardType::Coin ? "gold"
                                                                : lowerName(drType) + std::to_string(value));
            pic->setSize({kIconBox, kIconBox});
        }
    }
}

// The cell's own day plays no part here; the menu decides what is collected.
void LoginItem::ClickItem() {
    if (DailyRewardUI* m = menu.get())
        m->CollectReward();
}

}  // namespace ts::game
