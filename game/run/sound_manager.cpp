/*
 * Plays a click for buttons through one audio source, which start() switches on or off from the
 * player's sound setting.
 */
#include "game/run/sound_manager.h"

#include "engine/audio/audio_clips.h"
#include "game/data/player_persistent_data.h"

namespace ts::game {

void SoundManager::start() {
    instance_.takeOver(this);
    if (!button)
        button = AudioClips::find("click");
    const PlayerPersistentData* player = PlayerPersistentData::instance(world());
    // Read once at the start; without player data the source is switched off.
    if (AudioSource* s = source.get())
        s->setEnabled(player && player->Sound());
}

void SoundManager::onDestroy() {
    instance_.release(this);
}

void SoundManager::OnClickButton() {
    AudioSource* s = source.get();
    if (s && s->isActiveAndEnabled())
        s->playOneShot(button);
}

}  // namespace ts::game
