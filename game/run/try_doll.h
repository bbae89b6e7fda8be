#pragma once
// TryDoll: the hero trial panel. It offers a random hero doll (1 to 8) for the next launch
// without owning it: free a few times a day, after that for a rewarded advert. Each try spends
// one of the day's free trials, an advert try too (even when the advert then fails), and the
// trial button stays hidden until the next new game. The component sits on the panel itself.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"

namespace ts {
class Label;
class UISprite;
}  // namespace ts

namespace ts::game {

// The information key of a hero doll ("ZEB_hulk" for 7), "" for an id without one.
const char* heroInfoKey(int dollId);
// The name a hero doll goes by on the trial panel, "" for an id without one.
const char* heroTrialName(int dollId);

class TryDoll : public Component {
public:
    // The hero dolls the trial draws from; the last hero is never offered.
    static constexpr int kFirstOffered = 1;
    static constexpr int kLastOffered = 8;
    // How big the offered doll stands on the panel at most, canvas units.
    static constexpr Vec2 kPictureBox{320, 370};

    Ref<UISprite> dollImage;
    Ref<Label> dollInfo, dollName;
    int todayLeft = 0;  // free trials left today, read at the reset
    int dollId = 1;     // the doll on offer
    Ref<GameObject> freeTrial, watchFreeTrial;

    // Reads the free trials left, draws a new doll and shows it.
    void ResetTryDoll();
    // Either trial button: at once while free trials are left, else after a rewarded advert.
    void OnTryButton();
    void OnCloseButton();
    // The trial without conditions: the offered doll goes in and the panel closes.
    void TryDollReward();

    void start() override;
    void onEnable() override;

private:
    // Puts the offered doll's picture on dollImage.
    void showPicture();

    // The trial's own draw: seeded from the run's generator without taking from it, so the
    // same seed offers the same heroes and the run's own draws stay as they were.
    Random random_;
    bool seeded_ = false;
};

}  // namespace ts::game
