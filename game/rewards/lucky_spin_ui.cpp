/*
 * Builds the lucky wheel's panel, turns the wheel and pays out the sector it stops on. The prize
 * is drawn before the wheel moves, and the motion is then steered to bring that sector to the
 * pointer. Normal, advert and free spins differ only in what they cost: they all go through
 * startSpin and StartSpin to the wheel routine, which ends in TakePrize and the pop-up. The
 * `spinning` flag holds back a second spin until the first has stopped. One prize index serves the
 * thresholds, amounts, glows and markers, so those lists must keep the same sector order.
 */
#include "game/rewards/lucky_spin_ui.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/picture.h"
#include "engine/render/vector_canvas.h"
#include "engine/ui/box_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_sprite.h"
#include "game/data/player_persistent_data.h"
#include "game/data/shop_type.h"
#include "game/data/sound_setting.h"
#include "game/menu/item_pictures.h"
#include "game/menu/menu_button_animation.h"
#include "game/menu/zeb_notification.h"
#include "game/rewards/launch_clock.h"
#include "game/rewards/lucky_spin_audio.h"
#include "game/rewards/reward_ui.h"
#include "game/rewards/spin_prizes.h"
#include "game/run/game_flow_data.h"
#include "game/services/applovin_bridge.h"
#include "game/services/corvel_bridge.h"
#include "game/ui/panel.h"
#include "game/ui/theme.h"
#include "game/ui/ui_kit.h"

namespace ts::game {
namespace {

namespace theme = ui::theme;

constexpr Vec2 kPanel{1500, 860};
constexpr float kWheelSide = 640;  // canvas units across
constexpr int kWheelPixels = 640;
const char* const kPointer = "rewards/spin_pointer";
const char* const kHighlight = "rewards/spin_highlight";
const char* const kHub = "rewards/spin_hub";
const Color kReadyInk = Color::hex(0x2e3a52);  // (46, 58, 82): the free spin still counting

// The sector colours, round the wheel.
const Color kSectors[] = {Color::hex(0xe8453c), Color::hex(0xf5c542), Color::hex(0x4f8ff0),
                          Color::hex(0x4fb840), Color::hex(0xf29b38), Color::hex(0x9b59d0),
                          Color::hex(0x27b6c9), Color::hex(0xf06292)};

// The sector count is part of the name, so wheels with different numbers of prizes do not share a
// picture.
std::string wheelPicture(int sectors) {
    return "rewards/spin_wheel" + std::to_string(sectors);
}

// A point at `angle` degrees clockwise from the top, `radius` from `centre` (y down).
Vec2 around(Vec2 centre, float radius, float angle) {
    const float r = angle * kPi / 180;
    return {centre.x + radius * std::sin(r), centre.y - radius * std::cos(r)};
}

// The wheel: a gold rim with bulbs, `sectors` coloured wedges, and white pegs between them.
void drawWheel(VectorCanvas& c, int sectors) {
    const Vec2 o{kWheelPixels / 2.0f, kWheelPixels / 2.0f};
    // With 640 pixels the rim's radius is 316 and the coloured face's 282; the 34 between them
    // hold the pegs and bulbs.
    const float rim = kWheelPixels / 2.0f - 4, face = rim - 34;
    c.fillCircle(o, rim, Paint::radial(o, rim, Color::hex(0xffe27a), Color::hex(0xc98a12)));
    const float step = 360.0f / static_cast<float>(sectors);
    for (int i = 0; i < sectors; ++i) {
        // A wedge is the centre plus 25 points along the arc. With eight sectors each chord spans
        // under 2 degrees, so the edge looks round.
        std::vector<Vec2> wedge{o};
        for (int k = 0; k <= 24; ++k)
            wedge.push_back(
                around(o, face, step * static_cast<float>(i) + step * static_cast<float>(k) / 24));
        // The colours start over after the eighth sector.
        const Color base = kSectors[i % std::size(kSectors)];
        c.fillPolygon(wedge, Paint::radial(o, face, lerp(base, Color::white(), 0.25f), base));
    }
    c.strokeCircle(o, face, 6, Color::hex(0xfff4cf));
    // A second pass, so that no wedge covers a dividing line drawn earlier. The pegs stand at
    // multiples of the sector angle, the same angles at which stepWheel counts its ticks.
    for (int i = 0; i < sectors; ++i) {
        const float a = step * static_cast<float>(i);
        c.strokeLine(o, around(o, face, a), 4, Color(1, 1, 1, 0.8f));
        c.fillCircle(around(o, face + 14, a), 9, Color::hex(0xfdf8ea));  // a peg the pointer ticks on
        c.fillCircle(around(o, face + 17, a + step / 2), 6, Color::hex(0xfff7c2));  // a bulb
    }
}

void drawPointer(VectorCanvas& c) {
    const std::vector<Vec2> body{{10, 6}, {90, 6}, {50, 110}};
    // The shadow is the body moved by (4, 8), drawn first so that the body covers most of it.
    c.fillPolygon(std::vector<Vec2>{{14, 14}, {94, 14}, {54, 118}}, Color(0, 0, 0, 0.25f));
    c.fillPolygon(body, Paint::linear({0, 0}, {0, 110}, Color::hex(0xff6b5e), Color::hex(0xb3261e)));
    c.strokePolyline(body, 5, Color::white(), true);
    c.fillCircle({50, 30}, 12, Color::white());
}

void drawHub(VectorCanvas& c) {
    c.fillCircle({60, 64}, 54, Color(0, 0, 0, 0.25f));
    c.fillCircle({60, 60}, 54, Paint::radial({48, 44}, 60, Color::hex(0xffffff), Color::hex(0xd9d2c0)));
    c.strokeCircle({60, 60}, 50, 6, Color::hex(0xc98a12));
}

// A soft glow over one sector, turned onto its sector by its object.
void drawHighlight(VectorCanvas& c) {
    const Vec2 o{160, 160};
    // The alpha falls to zero at the circle's edge, so the glow shows no outline.
    c.fillCircle(o, 150, Paint::radial(o, 150, Color(1, 1, 1, 0.95f), Color(1, 1, 0.7f, 0)));
}

void registerSpinArt(int sectors) {
    addRewardDrawing(wheelPicture(sectors), kWheelPixels, kWheelPixels,
                     [sectors](VectorCanvas& c) { drawWheel(c, sectors); });
    addRewardDrawing(kPointer, 100, 124, drawPointer);
    addRewardDrawing(kHub, 124, 124, drawHub);
    addRewardDrawing(kHighlight, 320, 320, drawHighlight);
}

// These codes must stay in step with the `kinds` and `pools` arrays in TakePrize: the sector's
// word comes from here, the prize itself from there.
const char* kindKey(int amount) {
    switch (amount) {
        case -1:
            return "doll";
        case -2:
            return "vehicle";
        case -3:
            return "prop";
        case -4:
            return "kit";
        default:
            return "";
    }
}

// The text shrinks to fit its box, down to the theme's smallest size, so longer translations need
// no boxes of their own.
Label* bodyLabel(World& world, GameObject* parent, const std::string& name, Vec2 at, Vec2 box, float size,
                 const std::string& text, Color color = ui::kInk) {
    Label* l = ui::widget<Label>(world, parent, name, at, box, text, size);
    l->setColor(color);
    l->setFitToBox(true);
    l->setMinFontSize(theme::kMinText);
    return l;
}

}  // namespace

// Returns the last index whose threshold does not exceed `a`, so the thresholds must ascend. With
// {0, 50, 80}, a draw of 60 passes 0 and 50 but not 80 and gives prize 1. A prize's chance is
// therefore the gap to the next threshold, here 30 draws for prize 1. An empty list, or a draw
// below the first threshold, gives 0.
int LuckySpinUI::prizeOf(const std::vector<int>& thresholds, int a) {
    int prize = 0;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (a >= thresholds[i])
            prize = static_cast<int>(i);
    }
    return prize;
}

// Minutes are not folded into hours: 605 gives "10:05" and 3600 gives "60:00". Negative input
// counts as 0.
std::string LuckySpinUI::clockText(int seconds) {
    seconds = std::max(seconds, 0);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// The turn that carries `v` onto `toPointer`, from 0 up to 360 degrees, measured from the x axis
// towards the y axis; z is ignored. For v = (1, 0) and a pointer at (0, -1) the cosine is 0, which
// gives 90; the cross product is -1, so the result is 360 - 90 = 270. A vector of no length has no
// direction and gives 0.
float LuckySpinUI::angleToPointer(Vec3 v, Vec3 toPointer) {
    const float lv = std::sqrt(v.x * v.x + v.y * v.y),
                lp = std::sqrt(toPointer.x * toPointer.x + toPointer.y * toPointer.y);
    if (lv <= 0 || lp <= 0)
        return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float cosine = std::clamp((v.x * toPointer.x + v.y * toPointer.y) / (lv * lp), -1.0f, 1.0f);
    float alpha = std::acos(cosine) * 180 / kPi;
    // acos cannot tell the two sides apart, as it stops at 180; the sign of the cross product says
    // which way round the pointer lies.
    if (v.x * toPointer.y - v.y * toPointer.x < 0)
        alpha = 360 - alpha;
    return alpha;
}

void LuckySpinUI::refreshSpinLeft() {
    const PlayerPersistentData* player = PlayerPersistentData::instance();
    if (Label* l = lbSpinleft.get())
        l->setText(formatText(selectedText("ZEB_spinleft"), {std::to_string(player ? player->Spin() : 0)}));
}

// Lights the glow of one sector and puts out the others. An index that matches none, such as the
// -1 used by ShowPanel and StartSpin, puts them all out.
void LuckySpinUI::lights(int only) {
    for (std::size_t i = 0; i < anhSang.size(); ++i) {
        if (GameObject* g = anhSang[i].get())
            g->setActive(static_cast<int>(i) == only);
    }
}

void LuckySpinUI::ShowPanel() {
    refreshSpinLeft();
    // Looked up at each showing and not once at build time, so the labels follow what selectedText
    // returns now.
    const std::pair<Ref<Label>*, const char*> texts[] = {{&lbGetFreeSpin, "ZEB_dailylogingetfreespin"},
                                                         {&lbFreeSpinWatchVideo, "ZEB_freespin"},
                                                         {&lbWatchVideo, "ZEB_watchvideo"},
                                                         {&lbSpinButton, "ZEB_spinbutton"},
                                                         {&lbPrizeTitle, "ZEB_prizetitle"}};
    for (const auto& [label, key] : texts) {
        if (Label* l = label->get())
            l->setText(selectedText(key));
    }
    lights(-1);
    if (GameObject* p = PanelSpin.get())
        p->setActive(true);
    if (GameObject* m = panelMenu.get())
        m->setActive(false);
}

void LuckySpinUI::HidePanel() {
    if (GameObject* p = PanelSpin.get())
        p->setActive(false);
    if (GameObject* m = panelMenu.get())
        m->setActive(true);
}

void LuckySpinUI::SpinNormal() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    // The check for a running spin stands before the count is lowered, so a press while the wheel
    // turns costs nothing.
    if (!player || player->Spin() <= 0 || spinning)
        return;
    player->setSpin(player->Spin() - 1);
    refreshSpinLeft();
    startSpin();
}

void LuckySpinUI::WatchVideoFreeSpin() {
    ApplovinBridge* ads = ApplovinBridge::instance();
    if (!ads) {
        log::warn("lucky spin: no advert bridge; no advert spin");
        return;
    }
    // The advert finishes at some later time, when this component may be gone; the callback
    // therefore holds a Ref and asks it again instead of keeping a bare `this`.
    const Ref<LuckySpinUI> self(this);
    ads->ShowRewarAdsApplovin([self] {
        if (LuckySpinUI* s = self.get())
            s->WatchVideoFreeSpinReward();
    });
    // Logged when the advert is asked for, not when it has been watched to its end.
    CorvelBridge::LogEvent("watch_video_spin");
}

// Takes nothing from the spin count and leaves the free spin's countdown alone.
void LuckySpinUI::WatchVideoFreeSpinReward() {
    startSpin();
}

void LuckySpinUI::FreeSpinNow() {
    if (spinning)
        return;
    PlayerPersistentData* player = PlayerPersistentData::instance();
    // The stamp must be renewed before refreshTimer runs below. With the old stamp the spin would
    // still look ready while its flag is already cleared, and the notification would be raised
    // again at once.
    if (player)
        player->setLastTimeFreeSpin(static_cast<float>(launchClock(world())));
    startSpin();
    // Clearing the flag lets refreshTimer announce the next free spin when its time comes.
    if (player)
        player->setZEB_FreeSpin(false);
    // Greys the button and restarts the shown countdown now, not at the timer routine's next
    // round, up to a second later.
    refreshTimer();
}

void LuckySpinUI::HidePanelPrize() {
    if (GameObject* p = panelPrize.get())
        p->setActive(false);
}

void LuckySpinUI::HidePanelSpinPrize() {
    HidePanelPrize();
}

void LuckySpinUI::startSpin() {
    if (spinning || prizeSeed.empty())
        return;
    // The upper end is exclusive, so the draw runs from 0 to maxSeed - 1; the floor of 1 keeps the
    // range from being empty.
    const int a = world().random().range(0, std::max(maxSeed, 1));
    StartSpin(prizeOf(prizeSeed, a));
}

// Sets the wheel going towards a given prize. The index is kept in `lastPrize` and paid from
// there, so the payout does not depend on the angle at which the wheel comes to rest.
void LuckySpinUI::StartSpin(int prize) {
    if (spinning || prize < 0 || prize >= static_cast<int>(prizeSeed.size()))
        return;
    Random& random = world().random();
    spinning = true;
    lastPrize = prize;
    // A prize without a marker leaves this empty; stepWheel then skips the aiming and slows over
    // about one full turn.
    PrizePosition = prize < static_cast<int>(prizePosition.size()) ? prizePosition[prize] : Ref<GameObject>();
    // Degrees per second. `baseSpeed` keeps the starting value, from which the slowdown works out
    // the current speed.
    spinSpeed = baseSpeed = random.range(700.0f, 1000.0f);
    // The upper end is exclusive, so this is 6 or 7 full turns, 2160 or 2520 degrees: roughly 2.2
    // to 3.6 seconds at full speed.
    remaining_ = static_cast<float>(random.range(6, 8)) * 360;
    // Only a starting value: phase 0 does not read it, and it is replaced before phase 1 divides
    // by it.
    span_ = 2;
    phase = 0;
    lights(-1);
    stopRoutine(wheel_);
    wheel_ = startRoutine(wheel());
}

// Advances the wheel by `dt` seconds and returns false once it has stopped. Phase 0 turns at full
// speed until its whole turns are used up, phase 1 slows down towards the prize, and phase 2 is at
// rest. `remaining_` holds the degrees left in the current phase.
bool LuckySpinUI::stepWheel(float dt) {
    if (phase > 1)
        return false;
    if (GameObject* w = Wheel.get()) {
        Vec3 e = w->transform().localEulerAngles();
        const float turned = e.z + spinSpeed * dt;
        // A peg stands at every sector's edge: each one crossed ticks under the pointer.
        const float peg = 360.0f / static_cast<float>(std::max<std::size_t>(prizeSeed.size(), 1));
        if (LuckySpinAudio* tick = pointerAudio.get()) {
            // The pegs crossed are the difference between two whole peg counts. With eight sectors
            // a peg stands every 45 degrees: going from 44 to 47 takes the count from 0 to 1, one
            // tick. `turned` is not yet wrapped, so going from 359 to 362 counts its peg as well.
            for (int n = static_cast<int>(std::floor(turned / peg)) - static_cast<int>(std::floor(e.z / peg));
                 n > 0; --n)
                tick->Tick();
        }
        e.z = std::fmod(turned, 360.0f);
        w->transform().setLocalEulerAngles(e);
    }
    // Counted down even when there is no wheel object, so the spin still ends and pays.
    remaining_ -= spinSpeed * dt;
    if (phase == 0) {
        if (remaining_ <= 0) {
            // The aim is taken from where the wheel really stands now, so an overshoot in the last
            // step of phase 0 does no harm.
            phase = 1;
            float alpha = 0;
            GameObject* marker = PrizePosition.get();
            GameObject* w = Wheel.get();
            if (marker && w)
                alpha = angleToPointer(marker->transform().position() - w->transform().position(),
                                       toPointerDirection);
            // Leaves at least half a turn for slowing down: an angle of 90 becomes 450, while 200
            // stays as it is. A short way would look like a sudden stop.
            if (alpha < 180)
                alpha += 360;
            // Adds -5 to 4 whole degrees, so the wheel does not come to rest exactly on the middle
            // each time. With eight sectors the middle is 22.5 degrees from either edge, so the
            // pointer stays within the prize.
            alpha += static_cast<float>(world().random().range(-5, 5));
            remaining_ = span_ = alpha;
        }
    } else {
        // The speed falls in proportion to the way left, and begins at `baseSpeed` because
        // `remaining_` starts equal to `span_`, so there is no jump between the phases. With a
        // base of 900 over 360 degrees, 180 degrees left give a speed of 450.
        spinSpeed = remaining_ * baseSpeed / span_;
        // A speed tied to the way left only creeps towards zero, so the wheel is stopped below 2
        // degrees per second; in the same example that is with under 0.8 degrees to go.
        if (spinSpeed < 2 || remaining_ <= 0)
            phase = 2;
    }
    return phase <= 1;
}

Routine LuckySpinUI::wheel() {
    // Whole real-time steps: the wheel turns the same however the frames fall, slowed or paused.
    double owed = 0;
    for (;;) {
        co_await nextFrame();
        owed += world().time().unscaledDeltaTime();
        // The phase is tested as well, so a long frame stops stepping as soon as the wheel is at
        // rest.
        while (owed >= kStep && phase <= 1) {
            owed -= kStep;
            stepWheel(kStep);
        }
        if (phase == 2)
            break;
    }
    // Released only once the wheel has stopped; until then SpinNormal and FreeSpinNow turn presses
    // away.
    spinning = false;
    TakePrize(lastPrize);
}

// Pays prize `i` and opens the pop-up. A positive amount is coins and a negative one names a kind
// of item, of which one the player lacks is picked. Zero, or an index outside the list, pays
// nothing and hides both groups, but the jingle and the pop-up still follow.
void LuckySpinUI::TakePrize(int i) {
    lights(i);
    lastItem.clear();
    PlayerPersistentData* player = PlayerPersistentData::instance();
    const int amount = i >= 0 && i < static_cast<int>(prizeAmount.size()) ? prizeAmount[i] : 0;
    auto showGroups = [this](bool item, bool coin) {
        if (GameObject* g = groupItem.get())
            g->setActive(item);
        if (GameObject* g = groupCoin.get())
            g->setActive(coin);
    };
    // Shared by the coin prizes and by the case where no item is left to give. It also switches
    // the groups, which undoes the item group shown just before in that second case.
    auto payCoins = [&](int coins) {
        if (Label* l = lbNumCoin.get()) {
            // Added a piece at a time (GCC warns falsely on "+" + string)
            std::string text = "+";
            text += std::to_string(coins);
            l->setText(std::move(text));
        }
        if (player)
            player->addCoin(coins);
        showGroups(false, true);
    };
    if (amount > 0) {
        payCoins(amount);
    } else if (amount < 0) {
        showGroups(true, false);
        const GameFlowData* flow = GameFlowData::instance();
        const SHOP_TYPE kinds[] = {SHOP_TYPE::DOLL, SHOP_TYPE::VEHICLE, SHOP_TYPE::PROP, SHOP_TYPE::KIT};
        // Turns the code into an index: -1 gives 0, the dolls, and -3 gives 2, the props. Anything
        // below -4 is held at the last kind.
        const SHOP_TYPE kind = kinds[std::clamp(-amount - 1, 0, 3)];
        const CataloguePool* pool = nullptr;
        if (flow) {
            // Must list the pools in the same order as `kinds`, since both are read with the same
            // index.
            const CataloguePool* pools[] = {&flow->dollPoolPrefab, &flow->vehiclePoolPrefab,
                                            &flow->propPoolPrefab, &flow->kitPoolPrefab};
            pool = pools[std::clamp(-amount - 1, 0, 3)];
        }
        // Points at the pool's own entries, so the pool must not change until the prize has been
        // handed out.
        std::vector<const CatalogueEntry*> unowned;
        const std::string kindName(toString(kind));
        if (pool && player) {
            for (const CatalogueEntry& e : *pool) {
                // Ownership is looked up under the kind's name followed by the id, the same key
                // that unlockItem is given below.
                if (!player->hasShopItem(kindName + std::to_string(e.id), e.id))
                    unowned.push_back(&e);
            }
        }
        // Also reached when the catalogue or the player data is absent; without player data the
        // amount is shown but credited to nobody.
        if (unowned.empty()) {
            payCoins(kAllOwnedCoins);
        } else {
            // Entries already owned are left out above, so an item prize is not a duplicate, and
            // the remaining ones are equally likely.
            const CatalogueEntry& e = *unowned[static_cast<std::size_t>(
                world().random().range(0, static_cast<int>(unowned.size())))];
            if (Label* l = lbName.get())
                l->setText(itemText(kind, e));
            lastItem = kindName + std::to_string(e.id);
            if (UISprite* icon = sprIcon.get()) {
                // The picture is requested before it is shown by kind and id on the next line.
                ensureItemPicture(world(), kind, e);
                showItemPicture(*icon, kind, e.id, {300, 240});
            }
            player->unlockItem(lastItem);
        }
    } else {
        showGroups(false, false);
    }
    // A jingle still waiting would set the music back to full volume in the middle of the new one.
    // Stopping it leaves the music at half, and the new routine restores it at its end.
    stopRoutine(jingle_);
    jingle_ = startRoutine(jingle());
    if (GameObject* p = panelPrize.get())
        p->setActive(true);
}

// Halves the menu music for 1.3 real seconds while the prize sound plays. The dip happens even
// with the sound off, as only the jingle itself asks soundOn.
Routine LuckySpinUI::jingle() {
    AudioSource* music = menuMusic.get();
    if (music)
        music->setVolume(0.5f);
    if (AudioSource* s = spinReward.get(); s && soundOn())
        s->play();
    co_await realSeconds(1.3f);
    // Asked for again rather than reusing `music`, because the source may have gone during the
    // wait.
    if (AudioSource* m = menuMusic.get())
        m->setVolume(1);
}

// Works out the free spin's state from the stamp and the launch clock and repaints the button to
// match. It keeps no countdown of its own, so it can be called at any time and as often as wanted.
void LuckySpinUI::refreshTimer() {
    PlayerPersistentData* player = PlayerPersistentData::instance();
    const double stamp = player ? player->LastTimeFreeSpin() : 0;
    // The time since the stamp counts down from the full duration and stops at 0. If the duration
    // were 600, a stamp of 100 and a clock at 340 would leave 600 - 240 = 360, shown as "06:00".
    // Without player data the stamp is 0, the moment of launch.
    const double left = std::clamp(rewardDuration - std::abs(launchClock(world()) - stamp), 0.0,
                                   static_cast<double>(rewardDuration));
    // The stamp is stored as a float: a thousandth of a second of slack keeps its rounding from
    // showing a spin just taken as 09:59.
    timeLeft = static_cast<int>(left + 1e-3);
    // `timeLeft` is cut to whole seconds, so the spin is ready as soon as less than one second
    // remains.
    const bool ready = timeLeft < 1;
    if (Label* l = lbReady.get()) {
        l->setText(selectedText(ready ? "spin_freeready" : "ZEB_freespin"));
        l->setColor(ready ? Color::white() : kReadyInk);
    }
    if (Label* l = lbTime.get())
        l->setText(ready ? selectedText("spin_now") : clockText(timeLeft));
    if (!ready) {
        if (Label* l = lbTime2.get()) {
            l->setText("");
            l->setColor(Color::white());
        }
    }
    if (UISprite* s = sprButton.get())
        s->setTint(ready ? ui::kBlue : ui::kGrey);
    // FreeSpinNow does not look at the time left, so this switch is what holds the spin back until
    // the countdown ends.
    if (Button* b = FreeSpinButtonBox.get())
        b->setIsEnabled(ready);
    // The flag records that this free spin has been announced. Without it the timer would raise
    // the notification again every second until the spin was taken.
    if (ready && player && !player->ZEB_FreeSpin()) {
        player->setZEB_FreeSpin(true);
        if (ZEB_Notification* n = world().findObjectOfType<ZEB_Notification>())
            n->SetNotify(1);
    }
}

// Refreshes before the first wait, so the labels are filled as soon as the routine runs. It waits
// in real time, so a slowed or paused game does not hold up the display.
Routine LuckySpinUI::timer() {
    for (;;) {
        refreshTimer();
        co_await realSeconds(1);
    }
}

void LuckySpinUI::start() {
    startRoutine(timer());
}

// Builds the panel from the prize table and wires it to one LuckySpinUI on an object beside it.
// The prize lists are filled first, then the wheel with a glow and a marker for each sector, the
// buttons and finally the pop-up.
ui::TitledPanel buildLuckySpinPanel(World& world, GameObject* canvasRoot, const std::string& title,
                                    const std::string& closeName) {
    const SpinPrizeTable table = loadSpinPrizes();
    const int sectors = static_cast<int>(table.prizes.size());
    registerSpinArt(sectors);
    const ui::TitledPanel p = ui::titledPanel(world, canvasRoot, "panelSpin", title, kPanel, closeName);
    GameObject* holder = world.createObject("luckySpinUI", canvasRoot);
    LuckySpinUI* spin = holder->addComponent<LuckySpinUI>();
    spin->PanelSpin = p.veil;
    // Found by name, so the menu panel has to exist before this is built; otherwise showing and
    // hiding the wheel leaves the menu as it is. The same holds for "bgMusic" below and the
    // dimming of the music.
    spin->panelMenu = world.find("menuPanel");
    spin->maxSeed = table.maxSeed;
    // Filled side by side, so one index fits both lists.
    for (const SpinPrize& prize : table.prizes) {
        spin->prizeSeed.push_back(prize.threshold);
        spin->prizeAmount.push_back(prize.amount);
    }
    if (GameObject* music = world.find("bgMusic"))
        spin->menuMusic = music->getComponent<AudioSource>();
    AudioSource* jingle = holder->addComponent<AudioSource>();
    jingle->setPlayOnAwake(false);
    jingle->setClip(AudioClips::find("jingle"));
    spin->spinReward = jingle;

    const Vec2 room = p.content->size();
    RewardFrame* body = ui::widget<RewardFrame>(world, &p.content->gameObject(), "spinBody", {0, 0}, room);
    GameObject* b = &body->gameObject();
    auto bind = [spin](Button* button, void (LuckySpinUI::*op)()) { bindTo(button, spin, op); };

    // The wheel on the left, the pointer over its top.
    const Vec2 centre{-room.x / 2 + kWheelSide / 2 + 10, 20};
    UISprite* shadow =
        ui::widget<UISprite>(world, b, "wheelShadow", {centre.x, centre.y + 10}, {kWheelSide, kWheelSide});
    shadow->setPictureName(theme::kRoundPicture);
    shadow->setColor(Color(0, 0, 0, 0.22f));
    UISprite* wheel = ui::widget<UISprite>(world, b, "Wheel", centre, {kWheelSide, kWheelSide});
    wheel->setPictureName(wheelPicture(sectors));
    spin->Wheel = &wheel->gameObject();
    // The floor of 1 avoids a division by zero when the table is empty.
    const float step = 360.0f / static_cast<float>(std::max(sectors, 1));
    for (int i = 0; i < sectors; ++i) {
        // The half step aims at the middle of the sector: with eight of them, sector 0 lies at
        // 22.5 degrees and sector 1 at 67.5.
        const float a = step * (static_cast<float>(i) + 0.5f);
        // Turned so each sector's contents read from the hub outwards.
        GameObject* glowHolder = world.createObject("anhSang" + std::to_string(i), &wheel->gameObject());
        glowHolder->transform().setLocalEulerAngles({0, 0, -a});
        // Set off from the turned holder, which sits on the hub: 0.3 of 640 puts the glow 192
        // units out along its sector.
        UISprite* glow = ui::widget<UISprite>(world, glowHolder, "glow", {0, -kWheelSide * 0.3f},
                                              {kWheelSide * 0.42f, kWheelSide * 0.42f});
        glow->setPictureName(kHighlight);
        glowHolder->setActive(false);
        spin->anhSang.push_back(glowHolder);
        GameObject* marker = world.createObject("prizePosition" + std::to_string(i), &wheel->gameObject());
        marker->transform().setLocalEulerAngles({0, 0, -a});
        // The marker only carries the rotation and stays at the hub. The child stands out in the
        // sector, and its position turns with the wheel, which is what stepWheel measures.
        GameObject* tip = world.createObject("sector", marker);
        tip->transform().setLocalPosition({0, -kWheelSide * 0.3f, 0});
        // The child is stored, not its holder: a point at the hub would give angleToPointer a
        // vector without length and no angle to aim by.
        spin->prizePosition.push_back(tip);
        const int amount = table.prizes[static_cast<std::size_t>(i)].amount;
        if (amount > 0) {
            ui::icon(world, tip, "coin", theme::kCoinPicture, {0, -22}, 56);
            ui::caption(world, tip, "amount", {0, 32}, {150, 50}, 40, std::to_string(amount));
        } else if (amount < 0) {
            // The word sits outwards, where the sector is wide enough for "Ausrüstung" or
            // "Транспорт"; the question mark inwards.
            ui::caption(world, tip, "mystery", {0, 34}, {90, 80}, 72, "?");
            ui::caption(world, tip, "kind", {0, -44}, {180, 46}, 34, selectedText(kindKey(amount)));
        }
    }
    ui::icon(world, b, "spinHub", kHub, centre, 120);
    UISprite* pointer =
        ui::widget<UISprite>(world, b, "spinPointer", {centre.x, centre.y - kWheelSide / 2 + 22}, {80, 100});
    pointer->setPictureName(kPointer);
    LuckySpinAudio* tick = pointer->gameObject().addComponent<LuckySpinAudio>();
    AudioSource* tickSource = pointer->gameObject().addComponent<AudioSource>();
    tickSource->setPlayOnAwake(false);
    tick->audioSource = tickSource;
    tick->audioClip = AudioClips::find("click");
    spin->pointerAudio = tick;
    spin->toPointerDirection = {0, -1, 0};  // the pointer stands above the hub (y runs down the canvas)

    // The column of buttons on the right.
    const float x = room.x / 2 - 320;
    spin->lbSpinleft =
        bodyLabel(world, b, "lbSpinleft", {x, -room.y / 2 + 60}, {600, 70}, theme::kFigureText, "");
    Button* spinButton = ui::button(world, b, "SpinNormal", {x, -room.y / 2 + 180}, {520, 130},
                                    selectedText("ZEB_spinbutton"), theme::kButtonPicture, ui::kGreen, 56);
    spin->lbSpinButton = spinButton->gameObject().getComponentInChildren<Label>();
    bind(spinButton, &LuckySpinUI::SpinNormal);

    Button* freeButton =
        ui::faceButton(world, b, "FreeSpinNow", {x, 40}, {520, 170}, theme::kButtonPicture, ui::kGrey);
    // refreshTimer drives this button: its enabled state, its tint and the labels placed on it.
    spin->FreeSpinButtonBox = freeButton;
    spin->sprButton = freeButton->getComponent<UISprite>();
    spin->lbReady = bodyLabel(world, &freeButton->gameObject(), "lbReady", {0, -40}, {480, 60}, 40, "");
    spin->lbFreeSpinWatchVideo = bodyLabel(world, &freeButton->gameObject(), "lbFreeSpinWatchVideo", {0, -92},
                                           {480, 40}, 30, "", Color::white());
    // ShowPanel still writes this label's text, but nothing here makes it visible again.
    spin->lbFreeSpinWatchVideo->gameObject().setActive(false);
    spin->lbTime = ui::caption(world, &freeButton->gameObject(), "lbTime", {0, 28}, {480, 70}, 60, "");
    spin->lbTime2 = bodyLabel(world, &freeButton->gameObject(), "lbTime2", {0, 70}, {480, 30}, 26, "");
    bind(freeButton, &LuckySpinUI::FreeSpinNow);

    Button* video = ui::button(world, b, "WatchVideoFreeSpin", {x, 240}, {520, 120},
                               selectedText("ZEB_watchvideo"), theme::kButtonPicture, ui::kOrange, 44);
    spin->lbWatchVideo = video->gameObject().getComponentInChildren<Label>();
    bind(video, &LuckySpinUI::WatchVideoFreeSpin);
    spin->lbGetFreeSpin =
        bodyLabel(world, b, "lbGetFreeSpin", {x, room.y / 2 - 50}, {620, 60}, 32, "", ui::kInkMuted);
    spin->lbSpin = spin->lbSpinleft;

    // The prize pop-up over the wheel panel.
    UISprite* face = ui::widget<UISprite>(world, p.veil, "panelPrize", {0, 0}, {760, 560});
    // The pop-up hangs from the veil and not from the body, so HidePanelPrize can close it while
    // the wheel stays open.
    GameObject* prize = &face->gameObject();
    face->setPictureName(theme::kPanelPicture);
    face->setType(UISprite::Type::Sliced);
    face->setColor(ui::kCream);
    // Makes the card itself take the taps that land on it, so they do not reach the buttons
    // behind.
    face->setRaycastTarget(true);
    GameObject* f = &face->gameObject();
    spin->lbPrizeTitle = ui::caption(world, f, "lbPrizeTitle", {0, -210}, {640, 90}, 64, "");
    spin->lbPrizeTitle->setColor(ui::kOrange);
    // The coin and item groups occupy the same place on the card, so TakePrize shows at most one
    // of them.
    GameObject* coinGroup = world.createObject("groupCoin", f);
    ui::icon(world, coinGroup, "prizeCoin", theme::kCoinPicture, {0, -40}, 170);
    spin->lbNumCoin = bodyLabel(world, coinGroup, "lbNumCoin", {0, 90}, {600, 90}, 72, "", ui::kCoinInk);
    GameObject* itemGroup = world.createObject("groupItem", f);
    spin->sprIcon = ui::widget<UISprite>(world, itemGroup, "sprIcon", {0, -40}, {300, 240});
    spin->lbName = bodyLabel(world, itemGroup, "lbName", {0, 110}, {600, 70}, 52, "");
    spin->groupCoin = coinGroup;
    spin->groupItem = itemGroup;
    Button* collect =
        ui::button(world, f, "HidePanelPrize", {0, 205}, theme::kButton, selectedText("collect"),
                   theme::kButtonPicture, ui::kGreen, theme::kButtonText);
    bind(collect, &LuckySpinUI::HidePanelPrize);
    // Stays hidden until TakePrize has filled it in.
    prize->setActive(false);
    spin->panelPrize = prize;
    return p;
}

}  // namespace ts::game
