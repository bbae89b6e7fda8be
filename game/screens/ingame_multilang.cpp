/*
 * Fills caption labels from a language pack by walking one table. Each row ties a label field to a
 * pack key and a suffix, so ChangeLanguage needs no code per caption. A new caption takes a field
 * in the class and a row here; without the row this code never sets its text.
 */
#include "game/screens/ingame_multilang.h"

#include <string>

#include "engine/ui/label.h"
#include "game/run/game_flow_data.h"

namespace ts::game {

using M = IngameMultilang;

namespace {

// Two fields differ only by case: lbVehicle takes "vehicle", lbvehicle takes
// "vehiclebreakingscore". Rows do not depend on each other, so their order is free.
const IngameMultilang::Entry kTexts[] = {
    {&M::lbScore, "score", ":"},
    {&M::lbBest, "best", ":"},
    {&M::lbDismount, "dismount", ""},
    {&M::lbReady, "ready", ""},
    {&M::lbReset, "reset", ""},
    {&M::lbClearProp, "clearprop", ""},
    {&M::lbPause, "pause", ""},
    {&M::lbToMenu, "tomenu", ""},
    {&M::lbResume, "resume", ""},
    {&M::lbeject, "eject", ""},
    {&M::lbusekit, "usekit", ""},
    {&M::lbComplete, "dismountcomplete", ""},
    {&M::lbcoins, "coinearned", ""},
    {&M::lbdamage, "damagescore", ""},
    {&M::lbair, "airtimescore", ""},
    {&M::lbflip, "flipscore", ""},
    {&M::lbbone, "bonebreakingscore", ""},
    {&M::lbvehicle, "vehiclebreakingscore", ""},
    {&M::lbdis, "dismemberscore", ""},
    {&M::lbagain, "again", ""},
    {&M::lbtolevel, "tolevels", ""},
    {&M::lbDoll, "doll", ""},
    {&M::lbVehicle, "vehicle", ""},
    {&M::lbProps, "prop", ""},
    {&M::lbKit, "kit", ""},
    {&M::lbPose, "nextpose", ""},
    {&M::lbPosePrev, "prevpose", ""},
    {&M::lbtotal, "totalscore", ""},
    {&M::lbPauseToLevels, "tolevels", ""},
    {&M::lbMissionComplete, "missioncomplete", ""},
    {&M::lbRewards, "yourreward", ""},
    {&M::lbCollect, "collect", ""},
    {&M::lbNewBest, "newbest", ""},
    {&M::lbSecondChance, "secondchance", ""},
    {&M::lbSecondChanceText, "secondchancetext", ""},
    {&M::lbLightning, "lightning", ""},
    {&M::lbNoThanks, "nothanks", ""},
    {&M::lbRateTitle, "ratetitle", ""},
    {&M::lbRateNow, "ratenow", ""},
    {&M::lbRateLater, "ratelater", ""},
    {&M::lbRateNever, "ratenever", ""},
    {&M::lbHeroTrial, "herotrial", ""},
    {&M::lbTryFree, "ZEB_tryfree", ""},
    {&M::lbWatchTrial, "ZEB_watchvideofreetrial", ""},
};

}  // namespace

std::span<const IngameMultilang::Entry> IngameMultilang::texts() {
    return kTexts;
}

// The key is looked up afresh on each call. If the pack's "score" is "Score", lbScore reads
// "Score:"; without that key it reads just ":". A label set after this call gets its text at the
// next one.
void IngameMultilang::ChangeLanguage(const Json& langpack) {
    for (const Entry& e : texts()) {
        if (Label* l = (this->*e.label).get())
            l->setText(langText(langpack, e.key) + std::string(e.suffix));
    }
}

}  // namespace ts::game
