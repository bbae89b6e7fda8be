#pragma once
// MenuMultilang: sets the menu's own labels from a language pack — the caption by Play, the
// titles of the daily reward, achievements and level list panels, the achievements count's words
// and the shop's four tab captions. The shop's tab labels are optional: a menu without a shop
// skips them; so is the count's label, as the achievements panel writes its count with those
// words itself. The label named lbkit sits on the prop tab and reads the pack's "prop"; lbprop
// sits on the kit tab and reads "kit", so each tab reads its own kind.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/store/json.h"

namespace ts {
class Label;
}

namespace ts::game {

class MenuMultilang : public Component {
public:
    Ref<Label> lbtap, lbtitledaily, lbtitleachie, lbearnedachie, lbtitleselectmap;
    Ref<Label> lbchar, lbveh, lbkit, lbprop;  // optional

    // Each label of the table gets the pack's text for its key; a missing optional label is
    // skipped, a missing required one is one log line.
    void ChangeLanguage(const Json& langpack);
};

}  // namespace ts::game
