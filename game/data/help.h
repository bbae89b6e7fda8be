#pragma once
// Help: the scene's shared utilities; the one the game leans on is the name generator, which gives
// a player without a display name a name of their own. The first Help of a scene registers itself;
// a later one destroys itself.
//
// GiveAName(type): 1–4 a given name and a surname (English names), 5–6 a fantasy given name and a
// family name of two joined parts, 7 one invented word of five syllable parts, below 1 "No Name",
// above 7 "Base will be updated". The whole name comes back with chance 2/9; otherwise one of its
// words, drawn at random.
#include <string>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/core/singleton.h"

namespace ts::game {

class Help : public Component {
public:
    static Help* instance() { return instance_.get(); }

    // Draws from the world's generator, so the same seed names the same player.
    std::string GiveAName(int type);
    // The same, from the generator given.
    static std::string GiveAName(int type, Random& random);

    void awake() override { instance_.claim(this); }
    void onDestroy() override { instance_.release(this); }

private:
    inline static SceneSingleton<Help> instance_;
};

}  // namespace ts::game
