#pragma once
// The menu's show effects, each run by itself when its object shows, on real time (the menu's
// demo speeds the game up and slows it down; these keep their pace):
//   PanelButtonAnimation  a panel's buttons slide in one after another
//   ScaleAnimation        a dialog pops in from small
//   DialogAnimation       a panel slides up from below into its place
// Their tweens are set up once, where the panel is built; the effects only rewind and play them.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace ts {
class Tweener;
class TweenPosition;
class TweenScale;
}  // namespace ts

namespace ts::game {

// Puts `tween` at its start, heading forward, not playing, `duration` seconds long.
void holdAtStart(Tweener& tween, float duration);
// Plays each tween forward from its start, `duration` seconds long, the first after `wait` real
// seconds and each next one `apart` real seconds after the one before. Each waits at its start
// meanwhile (its delay holds it there), so none shows in its place before its turn, whatever
// lays its object out in between.
void playInTurn(const std::vector<Ref<TweenPosition>>& tweens, float duration, float wait, float apart);

class PanelButtonAnimation : public Component {
public:
    static constexpr float kWait = 0.02f;      // real seconds before the first button moves
    static constexpr float kDuration = 0.5f;   // each button's slide
    static constexpr float kInterval = 0.12f;  // between one button's start and the next

    // The buttons' slides (from off their place to their place), in the order they come in.
    std::vector<Ref<TweenPosition>> Buttons;

    void onEnable() override;
};

class ScaleAnimation : public Component {
public:
    static constexpr float kDuration = 0.4f;

    Ref<TweenScale> Button;  // the pop-in; when not set, the scale tween on this object

    void onEnable() override;
};

class DialogAnimation : public Component {
public:
    static constexpr float kDrop = 800;  // canvas units below its place it starts from
    static constexpr float kDuration = 0.3f;

    // The slide; when not set, the position tween on this object or below it.
    Ref<TweenPosition> Dialog;

    void onEnable() override;

private:
    // Where the dialog sits, taken the first time it shows: a panel closed mid-slide and opened
    // again still ends in its place.
    bool homeKnown_ = false;
    Vec3 home_;
};

// Gives the titled panel or dialog whose veil is `veil` (its face NAME + "Panel" and shadow
// NAME + "Shadow" below it) a slide from below, or a pop-in from `from` of its size.
void slideInOnShow(GameObject& veil);
void popInOnShow(GameObject& veil, float from = 0.6f);

}  // namespace ts::game
