/*
 * Passes the stored sound levels and UI scale on to the mixer and the canvases. The values are
 * read anew on each update, so code that writes a setting need not notify this component.
 */
#include "game/settings/settings_in_force.h"

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/store/storage.h"
#include "engine/ui/ui_scale.h"
#include "game/settings/settings.h"

namespace ts::game {

// Percentages become factors: 80 sets a bus to 0.8.
void applySoundLevels(World& world) {
    const Prefs& prefs = world.system<Storage>().prefs();
    Mixer& mixer = world.system<Audio>().mixer();
    mixer.setBusVolume(Mixer::Bus::Effects,
                       static_cast<float>(settings::read(prefs, settings::kSfxVolume)) / 100.0f);
    mixer.setBusVolume(Mixer::Bus::Music,
                       static_cast<float>(settings::read(prefs, settings::kMusicVolume)) / 100.0f);
}

void SettingsInForce::update() {
    applySoundLevels(world());
    world().system<UiScale>().setFactor(settings::uiScale(world().system<Storage>().prefs()));
}

}  // namespace ts::game
