/*
 * Turns the time a button is held into a launch power and builds the meter and buttons that do it.
 * Pressing sets `down`, update() then swings the fill of the sprite, and letting go reads that
 * fill and passes it to the run controller. The fill amount is the only place the current power is
 * stored. prepare(), propsplacing() and simulating() choose which of the three overlapping buttons
 * is visible. createPowerBar() assembles the objects and connects the button events to the bar.
 */
#include "game/run/power_bar.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/color.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_skin.h"
#include "engine/ui/ui_sprite.h"
#include "game/run/game_controller.h"
#include "game/run/game_data.h"
#include "game/run/game_flow_data.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

// Fill gained per game second while held: a full sweep in 1 / 1.8 s.
constexpr float kSwingSpeed = 1.8f;
// Game seconds from the launch until the reset button shows.
constexpr float kResetDelay = 1;

// A reference that is unset or whose object is gone is skipped, so a bar with some parts absent
// still works.
void setShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* g = object.get())
        g->setActive(shown);
}

}  // namespace

// --- HoldButton -------------------------------------------------------------------------------

void HoldButton::onPointerPress(bool isDown, Vec2 canvasPoint) {
    Button::onPointerPress(isDown, canvasPoint);
    // Repeated reports of the same state end here, so onPress and onRelease strictly alternate,
    // beginning with onPress.
    if (isDown == held_)
        return;
    held_ = isDown;
    if (isDown) {
        onPress.raise();
    } else {
        onRelease.raise();
    }
}

// --- PowerBar ---------------------------------------------------------------------------------

float PowerBar::Value() const {
    const UISprite* sprite = imageSprite.get();
    // With no sprite the power reads 0, and setValue() has no effect.
    return sprite ? sprite->fillAmount() : 0;
}

void PowerBar::setValue(float value) {
    if (UISprite* sprite = imageSprite.get())
        sprite->setFillAmount(clamp01(value));
}

void PowerBar::start() {
    gc = GameController::instance();
    setValue(0);
    down = false;
    prepare();
}

void PowerBar::update() {
    if (!down)
        return;
    // `side` starts at 0, so the first held frame leaves the bar empty and only sets the direction
    // below. After that a frame of 1/60 s moves the fill by 1.8 / 60 = 0.03.
    setValue(Value() + world().time().deltaTime() * static_cast<float>(side) * kSwingSpeed);
    // setValue() clamps, so an overshoot such as 1.02 is stored as 1 and the swing turns round on
    // the same frame.
    if (Value() >= 1) {
        side = -1;
    } else if (Value() <= 0) {
        side = 1;
    }
}

void PowerBar::prepare() {
    setValue(0);
    // A reveal still waiting from the last launch would otherwise show the reset button on top of
    // the launch button.
    stopRoutine(revealReset_);
    setShown(dismount, true);
    setShown(reset, false);
    setShown(ready, false);
}

void PowerBar::propsplacing() {
    setShown(dismount, false);
    setShown(reset, false);
    setShown(ready, true);
}

void PowerBar::simulating() {
    setShown(dismount, false);
    setShown(ready, false);
    // Should this be called twice in a row, the delay starts again and just one reveal stays
    // pending.
    stopRoutine(revealReset_);
    revealReset_ = startRoutine(showResetLater());
}

Routine PowerBar::showResetLater() {
    // The delay runs on game time, so slow motion stretches it.
    co_await seconds(kResetDelay);
    setShown(reset, true);
}

void PowerBar::dismountDown() {
    down = true;
}

void PowerBar::dismountUp() {
    down = false;
    // Taken before the launch, so that a state change which empties the bar cannot alter the power
    // handed on.
    const float power = Value();
    // Stored before startSimulate(), so code that runs during the launch already finds the new
    // value.
    GameData::forceSimulate = power;
    if (GameController* controller = gc.get())
        controller->startSimulate(power);
}

void PowerBar::resetDismount() {
    if (GameController* controller = gc.get())
        controller->resetSimulate();
}

void PowerBar::readyDismount() {
    if (GameController* controller = gc.get())
        controller->readySimulate();
}

// --- building it ------------------------------------------------------------------------------

namespace {

// The meter, canvas units: the fill runs the height of the track, bottom to top.
constexpr Vec2 kFrameSize{132, 492};
// Leaves a rim inside the frame of (132 - 76) / 2 = 28 units at each side and (492 - 432) / 2 = 30
// at top and bottom.
constexpr Vec2 kTrackSize{76, 432};
// The three buttons share one place, left of the meter near its foot.
constexpr Vec2 kButtonPosition{-262, 176};
constexpr Vec2 kButtonSize{300, 128};

const Color kFillBottom = Color::hex(0x7ee83a);  // a gentle push: fresh green
const Color kFillTop = Color::hex(0xff401a);     // everything it has: red hot
const Color kTrack = Color::hex(0x0f1218, 0.92f);

// Sliced pictures keep their borders while the middle stretches, so one picture serves several
// sizes; borderScale changes how thick the border is drawn.
UISprite* sliced(World& world, GameObject* parent, const std::string& name, const std::string& picture,
                 Vec2 position, Vec2 size, Color color, float borderScale = 1) {
    UISprite* s = ui::widget<UISprite>(world, parent, name, position, size, picture, UISprite::Type::Sliced);
    s->setColor(color);
    s->setBorderScale(borderScale);
    return s;
}

// A raised skin button of one colour with a bold caption; B is Button or HoldButton.
template <class B>
B* skinButton(World& world, GameObject* parent, const std::string& name, const std::string& captionName,
              const std::string& captionKey, Color color) {
    UISprite* face = sliced(world, parent, name, skin::kButton, kButtonPosition, kButtonSize, color);
    B* button = face->gameObject().template addComponent<B>();
    button->setTarget(face);
    button->setStatePicture(Button::State::Pressed, skin::kButtonPressed);
    button->setPadding({12, 12, 12, 12});
    const GameFlowData* flow = GameFlowData::instance();
    // The caption box is 300 - 40 = 260 wide, leaving room at both ends of the button face.
    ui::caption(world, &face->gameObject(), captionName, {0, -5}, {kButtonSize.x - 40, 80}, 46,
                flow ? flow->text(captionKey) : std::string());
    return button;
}

}  // namespace

PowerBar* createPowerBar(World& world, GameObject* parent, Vec2 position) {
    World::BuildScope scope(world);
    GameObject* root = world.createObject("PowerBar", parent);
    root->transform().setLocalPosition({position.x, position.y, 0});
    PowerBar* bar = root->addComponent<PowerBar>();

    // The meter: a soft shadow, a dark frame, a sunken track, the fill, then the glass.
    GameObject* meter = world.createObject("meter", root);
    // The pieces are made from back to front, so moving one of these calls changes what covers
    // what.
    sliced(world, meter, "meterShadow", skin::kShadow, {0, 8}, kFrameSize + Vec2{40, 40},
           Color(0, 0, 0, 0.55f));
    sliced(world, meter, "meterFrame", skin::kPanelDark, {0, 0}, kFrameSize, Color::white(), 0.8f);
    sliced(world, meter, "meterTrack", skin::kPill, {0, 0}, kTrackSize, kTrack);
    // The fill has the track's size and position, so a full bar covers the track exactly.
    UISprite* fill = ui::widget<UISprite>(world, meter, "imageSprite", {0, 0}, kTrackSize, skin::kPill,
                                          UISprite::Type::Filled);
    fill->setFillMethod(FillMethod::Vertical);
    fill->setFillOrigin(FillOrigin::Bottom);
    fill->setGradient(kFillTop, kFillBottom);
    fill->setFillAmount(0);
    // Quarter marks across the track, so a player can aim for a power.
    for (int q = 1; q <= 3; ++q) {
        // The middle of the track is 0 and y grows downwards: q = 1 gives 216 - 108 = 108, the
        // quarter mark, q = 2 gives 0 and q = 3 gives -108.
        const float y = kTrackSize.y / 2 - kTrackSize.y * static_cast<float>(q) / 4;
        // The half mark is wider, 68 units against 48, and brighter, to stand out from the
        // quarters.
        const float width = q == 2 ? kTrackSize.x - 8 : kTrackSize.x - 28;
        UISprite* tick =
            ui::widget<UISprite>(world, meter, "meterTick" + std::to_string(q), {0, y}, {width, 4});
        tick->setColor(Color(1, 1, 1, q == 2 ? 0.45f : 0.3f));
    }
    // A narrow strip centred at -38 + 17 = -21, so it spans -29 to -13 and stays inside the
    // track's left edge at -38.
    sliced(world, meter, "meterGloss", skin::kPill, {-kTrackSize.x / 2 + 17, 0}, {16, kTrackSize.y - 40},
           Color(1, 1, 1, 0.16f));
    sliced(world, meter, "meterRim", skin::kOutline, {0, 0}, kFrameSize + Vec2{6, 6}, Color(1, 1, 1, 0.35f),
           0.8f);

    // The launch needs both the press and the release, hence a HoldButton; the other two act on a
    // plain click.
    HoldButton* launch =
        skinButton<HoldButton>(world, root, "dismount", "lbDismount", "dismount", ui::kGreen);
    Button* resetButton = skinButton<Button>(world, root, "reset", "lbReset", "reset", ui::kOrange);
    Button* readyButton = skinButton<Button>(world, root, "ready", "lbReady", "ready", ui::kBlue);

    bar->imageSprite = fill;
    bar->dismount = &launch->gameObject();
    bar->reset = &resetButton->gameObject();
    bar->ready = &readyButton->gameObject();

    // The handlers capture a Ref and not the raw pointer, so an event raised after the bar is
    // destroyed does nothing.
    const Ref<PowerBar> self(bar);
    launch->onPress.subscribe([self] {
        if (PowerBar* b = self.get())
            b->dismountDown();
    });
    launch->onRelease.subscribe([self] {
        if (PowerBar* b = self.get())
            b->dismountUp();
    });
    resetButton->onClick.subscribe([self] {
        if (PowerBar* b = self.get())
            b->resetDismount();
    });
    readyButton->onClick.subscribe([self] {
        if (PowerBar* b = self.get())
            b->readyDismount();
    });
    // Until the bar starts only the launch button shows.
    bar->reset->setActive(false);
    bar->ready->setActive(false);
    return bar;
}

}  // namespace ts::game
