#pragma once
// SoundManager: plays the click of the map editor's buttons. A singleton of the
// scene it sits in; its source plays only when the player's sound setting is on.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/singleton.h"

namespace ts::game {

class SoundManager : public Component {
public:
    static SoundManager* instance() { return instance_.get(); }

    Ref<AudioSource> source;
    // The click; "click" of the clip registry unless the scene sets another.
    std::shared_ptr<const AudioClip> button;

    // Plays `button` once on `source` (nothing while the source is off).
    void OnClickButton();

    void start() override;
    void onDestroy() override;

private:
    inline static SceneSingleton<SoundManager> instance_;
};

}  // namespace ts::game
