#include "game/content/gameplay_scene.h"

#include <string>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/templates.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tweens.h"
#include "game/camera/ingame_camera.h"
#include "game/content/catalogue.h"
#include "game/content/ui_kit.h"
#include "game/ragdoll/game_particles_manager.h"
#include "game/run/game_controller.h"
#include "game/run/game_time_manager.h"
#include "game/run/power_bar.h"
#include "game/screens/endgame_ui_controller.h"

namespace ts::game {
namespace {

Ref<AudioSource> sound(World& world, GameObject* parent, const std::string& name, const std::string& clip) {
    GameObject* go = world.createObject(name, parent);
    AudioSource* a = go->addComponent<AudioSource>();
    a->setPlayOnAwake(false);
    a->setClip(AudioClips::find(clip));
    return a;
}

// A dialog: a dark veil, a panel, a title.
GameObject* dialog(World& world, GameObject* parent, const std::string& name, const std::string& title, Vec2 size) {
    UISprite* veil = ui::widget<UISprite>(world, parent, name, {960, 540}, {1920, 1080});
    veil->setColor(Color(0.05f, 0.07f, 0.12f, 0.55f));
    veil->setRaycastTarget(true);
    UISprite* panel = ui::widget<UISprite>(world, &veil->gameObject(), name + "Panel", {0, 0}, size, "ui/panel",
                                           UISprite::Type::Sliced);
    panel->setColor(Color::hex(0xfdf8ea));
    Label* t = ui::label(world, &panel->gameObject(), name + "Title", {0, -size.y / 2 + 70}, title, 56);
    t->setBold(true);
    veil->gameObject().setActive(false);
    return &veil->gameObject();
}

void buildController(World& world) {
    ensureAppObjects(world);

    GameObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({-8, 7, -10});
    Camera* camera = cam->addComponent<Camera>();
    camera->orthographicSize = 5.5f;
    camera->backgroundColor = Color::hex(0x9ad8f5);
    cam->addComponent<IngameCamera>();

    GameObject* root = world.createObject("GameController");
    root->addComponent<GameTimeManager>();
    GameController* gc = root->addComponent<GameController>();
    gc->gameParticles = world.createObject("GameParticles", root)->addComponent<GameParticlesManager>();
    gc->explodeAudio = sound(world, root, "explodeAudio", "explosion");
    gc->gameActive = sound(world, root, "gameActive", "whoosh");
    gc->gameActiveClip = AudioClips::find("whoosh");
    gc->countDownAudio = sound(world, root, "countDownAudio", "countdown");
    gc->countDownClip = AudioClips::find("countdown");
    gc->endGameAudio = sound(world, root, "endGameAudio", "end_game");
    gc->camFollow = world.createObject("camFollow", root);
    GameObject* bolt = world.createObject("set", root);
    bolt->setActive(false);
    gc->set = bolt;
}

void buildHud(World& world) {
    // The controller built in the step before has not woken yet: find it.
    GameController* gc = world.findObjectOfType<GameController>(true);
    GameObject* root = world.createObject("UIs");
    root->addComponent<Canvas>();
    gc->UIs = root;

    // Score, top centre.
    UISprite* pill = ui::widget<UISprite>(world, root, "scorePill", {960, 70}, {520, 96}, "ui/pill",
                                          UISprite::Type::Sliced);
    pill->setColor(Color(0.1f, 0.12f, 0.18f, 0.55f));
    Label* score = ui::label(world, &pill->gameObject(), "lbScore", {0, -2}, "0", 56, Color::white());
    score->setBold(true);
    Ref<Label> scoreRef = score;
    gc->score.OnScoreChange.subscribe([scoreRef](std::int64_t total) {
        if (Label* l = scoreRef.get()) l->setText(std::to_string(total));
    });

    // Until the HUD screens arrive the bar follows the run's state here.
    Ref<PowerBar> bar = createPowerBar(world, root);
    gc->OnStateChange.subscribe([bar](GAMESTATE state) {
        PowerBar* b = bar.get();
        if (!b) return;
        if (state == GAMESTATE::PREGAME_READY) b->prepare();
        if (state == GAMESTATE::PREGAME_PROPS) b->propsplacing();
        if (state == GAMESTATE::SIMULATING) b->simulating();
    });

    // Pose choice before the launch.
    gc->reset_button = &ui::button(world, root, "ClickResetSimulate", {1760, 940}, {220, 100}, "Again",
                                   "ui/button", Color::hex(0xf29b38))->gameObject();
    Ref<GameController> self = gc;
    gc->reset_button->getComponent<Button>()->onClick.subscribe([self] {
        if (GameController* c = self.get()) c->resetSimulate();
    });
    gc->reset_button->setActive(false);

    // The countdown digits.
    Label* count = ui::label(world, root, "lbCount", {960, 420}, "", 220, Color::white());
    count->setBold(true);
    count->setEffect(Label::Effect::Outline, Color(0.1f, 0.1f, 0.2f, 0.8f), {4, 4});
    TweenScale* pop = count->gameObject().addComponent<TweenScale>(Vec3{1.8f, 1.8f, 1}, Vec3{1, 1, 1});
    pop->setDuration(0.35f);
    pop->setCurve(TweenCurve::EaseOut);
    pop->setIgnoreTimeScale(false);
    count->gameObject().setActive(false);
    gc->lbCount = count;

    // The second chance.
    GameObject* panel = dialog(world, root, "panel_reset", "Second chance?", {860, 560});
    GameObject* box = panel->transform().child(0);
    ui::label(world, box, "panelResetText", {0, -40}, "Strike the doll with lightning\nand throw it again!", 40);
    Button* strike = ui::button(world, box, "ForceLighting", {-180, 160}, {340, 120}, "Lightning!", "ui/button",
                                Color::hex(0x4f8ff0));
    strike->onClick.subscribe([self] {
        if (GameController* c = self.get()) c->ForceLighting();
    });
    Button* decline = ui::button(world, box, "SetDisablePanelReset", {190, 160}, {300, 120}, "No, thanks",
                                 "ui/button", Color::hex(0x9aa3b5));
    decline->onClick.subscribe([self] {
        if (GameController* c = self.get()) c->SetDisablePanelReset();
    });
    gc->panel_reset = panel;

    // Until the HUD's own screens arrive, the tally opens here when the run ends.
    GameObject* endgame = world.createObject("endgame", root);
    endgame->setActive(false);
    Ref<EndgameUIController> tally = buildEndgameScreen(world, endgame);
    Ref<GameObject> endgameRef = endgame;
    gc->OnStateChange.subscribe([self, tally, endgameRef](GAMESTATE state) {
        GameObject* screen = endgameRef.get();
        GameController* c = self.get();
        if (!screen || !c) return;
        if (state == GAMESTATE::POSTGAME) {
            screen->setActive(true);
            const Score& s = c->score;
            if (EndgameUIController* t = tally.get()) {
                t->show(s.totalScore, s.damageScore, s.airScore, s.flipScore, s.boneBreakScore, s.vehicleScore,
                        s.dismemberScore);
            }
        } else if (state == GAMESTATE::PREGAME_READY) {
            screen->setActive(false);
        }
    });

    // Rate the game.
    GameObject* rate = dialog(world, root, "rateDialog", "Rate Tumblestick", {900, 600});
    GameObject* rateBox = rate->transform().child(0);
    gc->rateText = ui::label(world, rateBox, "rateText", {0, -40}, "", 44);
    struct Choice {
        const char* name;
        const char* caption;
        float x;
        Color tint;
        void (GameController::*op)();
    };
    const Choice choices[] = {{"RateNow", "Rate now", -270, Color::hex(0x4fb840), &GameController::RateNow},
                              {"RateLater", "Later", 0, Color::hex(0x4f8ff0), &GameController::RateLater},
                              {"NeverRate", "Never", 270, Color::hex(0x9aa3b5), &GameController::NeverRate}};
    for (const Choice& c : choices) {
        Button* b = ui::button(world, rateBox, c.name, {c.x, 180}, {240, 110}, c.caption, "ui/button", c.tint);
        auto op = c.op;
        b->onClick.subscribe([self, op] {
            if (GameController* g = self.get()) (g->*op)();
        });
    }
    gc->rateDialog = rate;
}

}  // namespace

void registerGameplayScene() {
    registerCatalogueContent();
    Scenes::add("gameplay", std::vector<Scenes::Builder>{buildController, buildHud});
}

}  // namespace ts::game
