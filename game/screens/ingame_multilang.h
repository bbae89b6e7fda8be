#pragma once
// IngameMultilang: writes the HUD's fixed texts from a language pack. It holds one
// caption label per text; a label the HUD does not have (say, one of the tally's,
// before the tally is built) is simply left out.
//
// The score and best captions (`lbScore`, `lbBest` here) are the words in front of
// the numbers; the numbers are IngameUIController's labels of the same names.
#include <span>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/store/json.h"

namespace ts {
class Label;
}

namespace ts::game {

class IngameMultilang : public Component {
public:
    Ref<Label> lbScore, lbBest, lbDismount, lbReady, lbReset, lbClearProp, lbPause, lbToMenu, lbResume,
        lbeject, lbusekit, lbComplete, lbcoins, lbdamage, lbair, lbflip, lbbone, lbvehicle, lbdis, lbagain,
        lbtolevel, lbDoll, lbVehicle, lbProps, lbKit, lbPose;
    Ref<Label> lbPosePrev;  // the pose tile before lbPose's
    Ref<Label> lbtotal;     // the tally's total row
    // The pause screen's "levels" caption: the same word as the tally's lbtolevel.
    Ref<Label> lbPauseToLevels;
    // The tally's mission panel: its ribbon, the rewards' heading and the close button.
    Ref<Label> lbMissionComplete, lbRewards, lbCollect;
    // The tally's new-best badge (its bonus line is worded by the tally, with the rate).
    Ref<Label> lbNewBest;
    // The second-chance panel and the rate dialog.
    Ref<Label> lbSecondChance, lbSecondChanceText, lbLightning, lbNoThanks, lbRateTitle, lbRateNow,
        lbRateLater, lbRateNever;
    Ref<Label> lbHeroTrial;              // the hero-trial panel's title
    Ref<Label> lbTryFree, lbWatchTrial;  // its free-trial and advert-trial buttons

    // Each label gets the pack's text for its key ("" for a key the pack lacks); the
    // score and best captions get a ":" after it.
    void ChangeLanguage(const Json& langpack);

    struct Entry {
        Ref<Label> IngameMultilang::*label;
        std::string_view key;
        std::string_view suffix;
    };
    // Every caption with its key, in one list.
    static std::span<const Entry> texts();
};

}  // namespace ts::game
