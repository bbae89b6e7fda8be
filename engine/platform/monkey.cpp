#include "engine/platform/monkey.h"

#include <algorithm>
#include <array>
#include <random>

#include "engine/core/wall_clock.h"
#include "engine/input/input.h"
#include "engine/store/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace ts {
namespace {

constexpr int kStuckEscape = 150;            // actions on one screen before Escape
constexpr int kStuckScene = 400;             // … and before another scene
constexpr double kSceneChance = 1.0 / 1500;  // of another scene after any action
constexpr double kClockChance = 0.5;         // of a calendar jump before a scene loads
constexpr double kSettingChance = 1.0 / 60;  // of turning a setting after any action
constexpr int kLookEvery = 6;                // frames between looks at the scene and screen

// Keys a player reaches for: the run's own, the ones that close things, and letters.
constexpr std::array<const char*, 12> kKeys = {"Space", "Escape", "Backspace", "E",   "R",  "F",
                                               "Left",  "Right",  "Return",    "Tab", "Up", "Down"};

// Pieces of typed text: plain, accented, Cyrillic, CJK, emoji, quotes and format marks.
constexpr std::array<const char*, 12> kText = {"a",  "Bob", "z9", " ",  "é",  "Ёж",
                                               "名", "😀",   "\"", "\\", "%s", "__"};

std::uint64_t mix(std::uint64_t h, const std::string& s) {
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return (h ^ 0xff) * 1099511628211ull;
}

}  // namespace

Json Monkey::Summary::toJson() const {
    return {{"events", events},   {"actions", actions},       {"frames", frames},
            {"escapes", escapes}, {"sceneLoads", sceneLoads}, {"clockMoves", clockMoves},
            {"scenes", scenes},   {"screens", screens},       {"settings", settings},
            {"trace", trace}};
}

struct Monkey::Impl {
    Monkey& m;
    Input& input;
    std::mt19937_64 rng;
    Summary sum;
    std::string lastScene, lastScreen;
    int sameFor = 0;
    size_t nextScene = 0;
    std::vector<size_t> nextValue;  // per setting
    // The settings draw from a stream of their own, so the hands play as they would without them.
    std::mt19937_64 settingRng;

    Impl(Monkey& monkey)
        : m(monkey),
          input(monkey.world_.system<Input>()),
          rng(monkey.seed_),
          settingRng(monkey.seed_ ^ 0x5e77196ull) {
        sum.trace = 14695981039346656037ull;
    }

    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    float real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            m.runFrame_();
            // Looking at the screen costs more than a frame; every few frames catches every screen
            // a player could see.
            if (++sum.frames % kLookEvery == 0)
                note();
        }
    }

    void feed(InputEvent e) {
        input.feed(std::move(e));
        ++sum.events;
    }

    // Where the scene and screen stand now; counts each one as it is entered.
    void note() {
        const std::string& scene = m.world_.sceneName();
        const std::string screen = m.hooks_.screen ? m.hooks_.screen(m.world_) : "";
        if (scene == lastScene && screen == lastScreen)
            return;
        if (scene != lastScene)
            ++sum.scenes[scene];
        ++sum.screens[screen.empty() ? scene : scene + "/" + screen];
        sum.trace = mix(sum.trace, scene + "/" + screen);
        lastScene = scene;
        lastScreen = screen;
        sameFor = 0;
    }

    // A point on the canvas: mostly on it, now and then a little off its edges.
    Vec2 anywhere() {
        const float margin = chance(0.1) ? 100.0f : 0.0f;
        return {real(-margin, Canvas::kWidth + margin), real(-margin, Canvas::kHeight + margin)};
    }

    // A point on a visible widget that takes the pointer, preferring ones a tap would hit.
    Vec2 onAWidget() {
        std::vector<UiRect> hit, covered;
        for (const Canvas* c : m.world_.findObjectsOfType<Canvas>()) {
            for (const UiNode& n : c->nodes()) {
                if (!n.visible || !n.widget->raycastTarget())
                    continue;
                const UiRect r = n.widget->canvasRect();
                (c->hitTest(r.center()) == n.widget ? hit : covered).push_back(r);
            }
        }
        std::vector<UiRect>& pool = !hit.empty() && (covered.empty() || chance(0.9)) ? hit : covered;
        if (pool.empty())
            return anywhere();
        const UiRect r = pool[static_cast<size_t>(uniform(0, static_cast<int>(pool.size()) - 1))];
        if (chance(0.7))
            return r.center();
        return {r.x + real(0, 1) * r.w, r.y + real(0, 1) * r.h};
    }

    Vec2 target() { return chance(0.85) ? onAWidget() : anywhere(); }
    Vec2 screen(Vec2 canvas) const { return Canvas::canvasToScreen(canvas, input.screenSize()); }

    void pointer(InputEvent::Type type, Vec2 canvas, int finger = 0) {
        InputEvent e;
        e.type = type;
        e.position = screen(canvas);
        e.finger = finger;
        feed(std::move(e));
    }

    void key(const std::string& name, int holdFrames) {
        InputEvent e;
        e.type = InputEvent::Type::KeyDown;
        e.key = keyFromName(name);
        feed(e);
        frames(holdFrames);
        e.type = InputEvent::Type::KeyUp;
        feed(e);
    }

    std::string text() {
        std::string t;
        const int pieces = chance(0.05) ? uniform(20, 80) : uniform(1, 6);
        for (int i = 0; i < pieces; ++i)
            t += kText[static_cast<size_t>(uniform(0, kText.size() - 1))];
        return t;
    }

    // A press that lasts: mostly a tap, sometimes a hold long enough to charge a launch.
    int pressFrames() { return chance(0.15) ? uniform(20, 90) : uniform(1, 6); }

    void tap(Vec2 at, bool touch) {
        const int finger = uniform(1, 2);
        if (!touch)
            pointer(InputEvent::Type::PointerMove, at);
        pointer(touch ? InputEvent::Type::TouchDown : InputEvent::Type::PointerDown, at, finger);
        frames(pressFrames());
        pointer(touch ? InputEvent::Type::TouchUp : InputEvent::Type::PointerUp, at, finger);
    }

    void drag(bool touch) {
        const int finger = uniform(1, 2);
        Vec2 at = target();
        pointer(touch ? InputEvent::Type::TouchDown : InputEvent::Type::PointerDown, at, finger);
        const Vec2 to = anywhere();
        const int steps = uniform(2, 10);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            pointer(touch ? InputEvent::Type::TouchMove : InputEvent::Type::PointerMove, at + (to - at) * t,
                    finger);
            frames(1);
        }
        pointer(touch ? InputEvent::Type::TouchUp : InputEvent::Type::PointerUp, to, finger);
    }

    void act() {
        const bool busy = m.hooks_.busy && m.hooks_.busy(m.world_);
        const int roll = uniform(0, 99);
        if (busy && roll < 40) {
            frames(uniform(30, 180));  // let the run play out
        } else if (roll < 55) {
            tap(target(), false);
        } else if (roll < 62) {
            tap(target(), true);
        } else if (roll < 68) {
            drag(chance(0.3));
        } else if (roll < 71) {
            InputEvent e;
            e.type = InputEvent::Type::Wheel;
            e.position = screen(target());
            e.wheel = static_cast<float>(uniform(-3, 3));
            feed(std::move(e));
        } else if (roll < 84) {
            const std::string name =
                chance(0.8) ? std::string(kKeys[static_cast<size_t>(uniform(0, kKeys.size() - 1))])
                            : std::string(1, static_cast<char>('A' + uniform(0, 25)));
            key(name, name == "Space" ? pressFrames() : uniform(1, 3));
        } else if (roll < 90) {
            InputEvent e;
            e.type = InputEvent::Type::Text;
            e.text = text();
            feed(std::move(e));
        } else if (roll < 94) {
            InputEvent e;
            e.type = InputEvent::Type::PointerMove;
            e.position = screen(anywhere());
            feed(std::move(e));
        } else {
            frames(uniform(10, 90));  // a pause: animations finish, panels settle
        }
        frames(uniform(1, 3));
        note();
        ++sum.actions;
    }

    // The calendar clock jumps, so the daily things (the login calendar, the day's missions, the
    // spin, the bank) meet new days, skipped days and a clock set back: mostly a day on, now
    // and then several, a week, or a day back. Days are noticed as scenes load, so it moves
    // just before one.
    void moveClock() {
        constexpr std::int64_t day = 86400;
        const int roll = uniform(0, 99);
        const std::int64_t by = roll < 70 ? day : roll < 85 ? 3 * day : roll < 92 ? 8 * day : -day;
        m.world_.system<WallClock>().advance(by);
        ++sum.clockMoves;
    }

    // One of the game's settings turned to its next value.
    void turnSetting() {
        const auto& settings = m.hooks_.settings;
        nextValue.resize(settings.size(), 0);
        const auto i = std::uniform_int_distribution<size_t>(0, settings.size() - 1)(settingRng);
        const auto& s = settings[i];
        if (s.values.empty())
            return;
        const std::string& value = s.values[nextValue[i]++ % s.values.size()];
        m.world_.system<Storage>().prefs().setString(s.key, value);
        ++sum.settings[s.key + "=" + value];
    }

    // Another scene: now and then, so every scene gets its share, and when stuck.
    void loadAnotherScene() {
        ++sum.sceneLoads;
        if (chance(kClockChance))
            moveClock();
        const auto& scenes = m.hooks_.scenes;
        nextScene =
            (nextScene + static_cast<size_t>(uniform(1, static_cast<int>(scenes.size())))) % scenes.size();
        m.world_.loadScene(scenes[nextScene]);
        frames(2);
        sameFor = 0;
    }

    // Escape after a while on one screen; another scene after longer.
    void unstick() {
        if (!m.hooks_.settings.empty() && std::bernoulli_distribution(kSettingChance)(settingRng))
            turnSetting();
        if (m.hooks_.scenes.empty())
            return;
        if (chance(kSceneChance)) {
            loadAnotherScene();
        } else if (++sameFor == kStuckEscape) {
            ++sum.escapes;
            key("Escape", 1);
            frames(2);
        } else if (sameFor >= kStuckScene) {
            loadAnotherScene();
        }
    }
};

Monkey::Monkey(World& world, std::uint64_t seed, std::function<void()> runFrame, Hooks hooks)
    : world_(world), seed_(seed), runFrame_(std::move(runFrame)), hooks_(std::move(hooks)) {}

Monkey::Summary Monkey::run(std::int64_t events) {
    Impl impl(*this);
    impl.note();
    while (impl.sum.events < events) {
        impl.act();
        impl.unstick();
    }
    return impl.sum;
}

}  // namespace ts
