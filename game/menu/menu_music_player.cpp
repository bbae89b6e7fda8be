/*
 * Sets up the menu's looping music source, picks a tune by name and starts it from a coroutine.
 * The source is built without a clip and does not play on awake, so it stays silent until
 * playMenuMusic gives it one.
 */
#include "game/menu/menu_music_player.h"

#include <random>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/content/music/menu_music.h"
#include "game/menu/menu_ui_controller.h"

namespace ts::game {

void buildMenuMusic(World& world, GameObject* root, MenuUIController& menu) {
    GameObject* go = world.createObject("bgMusic", root);
    AudioSource* player = go->addComponent<AudioSource>();
    player->setPlayOnAwake(false);
    player->setLoop(true);
    player->setVolume(kMenuMusicVolume);
    player->setFade(kMenuMusicFade);
    player->setBus(Mixer::Bus::Music);
    menu.bgMusic = player;
    menu.bgClip = menuMusicClips();
}

std::string pickMenuMusic(const std::vector<std::string>& clips) {
    if (clips.empty())
        return {};
    static std::minstd_rand stream(std::random_device{}());
    // Both ends are included: 3 clips draw 0, 1 or 2. With no clips, size() - 1 would wrap round,
    // hence the return above.
    std::uniform_int_distribution<std::size_t> pick(0, clips.size() - 1);
    return clips[pick(stream)];
}

// Both arguments are taken by value, since the routine outlives its caller's frame while it waits.
Routine playMenuMusic(Ref<AudioSource> player, std::string clip) {
    std::shared_ptr<const AudioClip> made = AudioClips::ready(clip);
    if (!made) {
        const AudioSource* source = player.get();
        const Audio* audio = source ? source->world().findSystem<Audio>() : nullptr;
        if (!audio || !audio->hasDevice() || !AudioClips::request(clip))
            co_return;
        while (!(made = AudioClips::ready(clip)))
            co_await nextFrame();
    }
    // The source may have gone during the wait, so the Ref is read again.
    if (AudioSource* source = player.get()) {
        source->setClip(made);
        source->play();
    }
}

}  // namespace ts::game
