/*
 * Writes a language pack's texts onto the menu's labels by walking one constant table. Each row
 * ties a label member to a pack key, so supporting another label means adding a member and a row.
 */
#include "game/menu/menu_multilang.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/run/game_flow_data.h"

namespace ts::game {
namespace {

// A pointer to member rather than a label, so that the constant table serves whichever
// MenuMultilang runs ChangeLanguage.
struct MenuText {
    Ref<Label> MenuMultilang::*label;
    const char* name;
    const char* key;
    bool optional;
};

constexpr MenuText kTexts[] = {
    {&MenuMultilang::lbtap, "lbtap", "taptostart", false},
    {&MenuMultilang::lbtitledaily, "lbtitledaily", "dailyloginreward", false},
    {&MenuMultilang::lbtitleachie, "lbtitleachie", "achievements", false},
    {&MenuMultilang::lbearnedachie, "lbearnedachie", "achievementsearned", true},
    {&MenuMultilang::lbtitleselectmap, "lbtitleselectmap", "selectlevel", false},
    {&MenuMultilang::lbchar, "lbchar", "doll", true},
    {&MenuMultilang::lbveh, "lbveh", "vehicle", true},
    {&MenuMultilang::lbkit, "lbkit", "prop", true},
    {&MenuMultilang::lbprop, "lbprop", "kit", true},
};

}  // namespace

void MenuMultilang::ChangeLanguage(const Json& langpack) {
    for (const MenuText& t : kTexts) {
        // Tested on each call: a label never assigned reads as null here, and `optional` then
        // decides between silence and the log line.
        if (Label* l = (this->*t.label).get()) {
            l->setText(langText(langpack, t.key));
        } else if (!t.optional) {
            log::warn("menu texts: the menu has no label ", t.name, "; its text \"", t.key,
                      "\" is not shown");
        }
    }
}

}  // namespace ts::game
