// Body parts: damage, bone breaks and slow motion, the hit flash, tears, sounds.
#include "game/ragdoll/doll_part.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_source.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "game/data/player_persistent_data.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

// A posed doll in a run: its parts take damage by hand, and nothing moves.
struct PartScene : RagdollScene {
    // The run is started but the doll is not launched, so what the checks read comes from the
    // test's own Damage and destroy calls.
    PartScene() {
        d = doll(0);
        simulate();
    }
    Doll* d = nullptr;
    DollPart* part(const char* name) const { return d->getPart(name); }
    // Takes the first sprite in the part's list, so it may only be asked for parts that have at
    // least one; front() on an empty list is undefined.
    SpriteRenderer* sprite(const char* name) const { return part(name)->listSprite.front().get(); }
};

// The threshold is strict: damage must be greater than minDamage. Each value gets a fresh scene,
// so the score, flash and blood all start from nothing.
TEST(DollPartDamage, AHitOfExactlyMinDamageIsIgnoredAndOneMoreCounts) {
    for (int extra : {0, 1}) {
        PartScene s;
        DollPart* head = s.part("Head");
        int hits = 0;
        head->OnHit.subscribe([&](int, DollPart*) { ++hits; });
        // With extra 0 the damage equals minDamage and nothing may change; with 1 it is the
        // smallest damage that counts, and the full amount is scored, not just the excess.
        const int damage = s.d->minDamage + extra;
        head->Damage(damage, head->transform().position());
        const bool counts = extra == 1;
        EXPECT_EQ(hits, counts ? 1 : 0) << "damage " << damage;
        EXPECT_EQ(s.gc->score.damageScore, counts ? damage : 0);
        EXPECT_EQ(head->lerping > 0, counts);
        EXPECT_EQ(s.sprite("Head")->color == head->hitColor, counts);
        EXPECT_EQ(s.particles->instantiatedPaticles.size(), counts ? 1u : 0u);  // the blood
    }
}

TEST(DollPartDamage, ATornOffPartAndAPartOutsideADollTakeNoDamage) {
    PartScene s;
    // The name is listed by hand while the arm keeps its hinge, so the entry in listTearedPart
    // alone must be enough to block damage.
    s.d->listTearedPart.push_back("RightArm");
    s.part("RightArm")->Damage(500, {});
    EXPECT_EQ(s.gc->score.totalScore, 0);

    // This object has no doll above it, so Damage must return before it reads limits or scores
    // through one.
    GameObject* loose = s.world.createObject("loose");
    auto* part = loose->addComponent<DollPart>();
    part->Damage(500, {});
    EXPECT_EQ(part->lerping, 0);
    EXPECT_EQ(s.gc->score.totalScore, 0);
}

// A vital bone slows time on its first break only; every break above partBreakForce scores.
TEST(DollPartBones, EveryBreakScoresButOnlyTheFirstVitalBreakSlowsTime) {
    struct Case {
        const char* part;
        bool slows;
    };
    // The head and chest are vital, the knee is not. The knee goes through the same steps to show
    // that it breaks and scores without touching the time scale.
    for (const Case& c : {Case{"Head", true}, Case{"Chest", true}, Case{"RightKnee", false}}) {
        PartScene s;
        DollPart* p = s.part(c.part);
        // One above partBreakForce is the smallest damage that breaks a bone.
        const int damage = s.d->partBreakForce + 1;
        p->Damage(s.d->partBreakForce, {});  // not above: a hit, no break
        EXPECT_EQ(s.gc->score.boneBreakScore, 0) << c.part;
        p->Damage(damage, {});
        EXPECT_EQ(s.gc->score.boneBreakScore, damage) << c.part;
        EXPECT_EQ(s.gc->score.damageScore, s.d->partBreakForce + damage) << "a break is a hit too";
        EXPECT_EQ(s.world.time().timeScale(), c.slows ? 0.5f : 1.0f) << c.part;
        EXPECT_TRUE(p->boneSpite->activeSelf());
        EXPECT_EQ(s.d->listBreakPart, std::vector<std::string>{c.part});

        // For a vital bone, 1.1 s at half speed is 0.55 game seconds, just past the 0.5 that the
        // slow motion lasts.
        s.seconds(1.1);  // 0.5 game seconds of slow motion, and the bone shows as long
        EXPECT_EQ(s.world.time().timeScale(), 1.0f);
        EXPECT_FALSE(p->boneSpite->activeSelf());

        p->Damage(damage, {});
        EXPECT_EQ(s.gc->score.boneBreakScore, 2 * damage) << "the second break scores again";
        EXPECT_EQ(s.world.time().timeScale(), 1.0f) << "but does not slow time again";
        // The list names each broken part once, although the bone has broken and scored twice.
        EXPECT_EQ(s.d->listBreakPart.size(), 1u);
    }
}

TEST(DollPartFlash, AHitFlashesAndFadesBackToTheBaseColour) {
    for (bool red : {false, true}) {
        PartScene s;
        DollPart* p = s.part("RightLeg");
        p->redDoll = red;
        SpriteRenderer* sprite = s.sprite("RightLeg");
        p->Damage(40, {});
        // Read before any frame runs: the first colour is hitColor for both kinds of doll, and
        // hitColor2 comes in only with the fade.
        EXPECT_EQ(sprite->color, p->hitColor) << "red " << red;
        s.frames(1);
        // The weight is read after the frame, so it matches the colour that frame drew: 1 would be
        // the full hit colour, 0 the base colour.
        const float w = p->lerping / p->hitTime;
        const Color expected = lerp(p->baseColor, red ? p->hitColor2 : p->hitColor, w);
        EXPECT_NEAR(sprite->color.g, expected.g, 1e-4f) << "red " << red;
        EXPECT_NEAR(sprite->color.r, expected.r, 1e-4f);
        // A tenth of a second past hitTime the fade is over, and the colour must equal the base
        // exactly, not just come close.
        s.seconds(p->hitTime + 0.1);
        EXPECT_EQ(sprite->color, p->baseColor);
    }
}

TEST(DollPartTear, ATornJointFiresOnTearOnceScoresDismemberAndTheStumpBleeds) {
    PartScene s;
    int tears = 0;
    // Every part is subscribed, not just the three that lose a joint, so a tear wrongly raised by
    // a neighbour would push the count past 3.
    for (auto& [name, part] : s.d->parts)
        part->OnTear.subscribe([&](DollPart*) { ++tears; });
    // Head (×1.25) first, then a ×1 part, then a foot (×0.75): 469, 450, 394.
    const std::pair<const char*, std::int64_t> order[] = {
        {"Head", 469}, {"RightArm", 469 + 450}, {"LeftFoot", 469 + 450 + 394}};
    std::set<std::pair<std::uint32_t, std::uint32_t>> spurts;  // by handle: addresses are reused
    for (const auto& [name, total] : order) {
        // Destroying the hinge takes the place of a break by force. The part finds out from its
        // emptied joint reference while frames run, so the checks wait for two of them.
        s.world.destroy(s.part(name)->partHingeJoint.get());
        s.frames(2);
        EXPECT_TRUE(s.part(name)->teared);
        // The totals run on from part to part: 469, then 919, then 1313.
        EXPECT_EQ(s.gc->score.dismemberScore, total) << name;
    }
    EXPECT_EQ(tears, 3);
    EXPECT_EQ(s.d->listTearedPart, (std::vector<std::string>{"Head", "RightArm", "LeftFoot"}));
    // 250 frames are about 4.17 s, enough for 3 s of bleeding and the 1 s life of the last spurt,
    // so the particle list can be empty at the end.
    for (int f = 0; f < 250; ++f) {
        // An entry can read empty once its effect is gone, hence the test of e before its name. A
        // spurt stays listed for many frames, and the set of slot and generation counts it once.
        for (const auto& e : s.particles->instantiatedPaticles) {
            if (e && e->name() == "fx/tear_blood")
                spurts.insert({e->slot(), e->generation()});
        }
        s.frames(1);
    }
    EXPECT_EQ(tears, 3) << "each tear once";
    // Three stumps, each bleeding 75 spurts over 3 s; a spurt lives 1 s.
    EXPECT_EQ(spurts.size(), 3u * 75);
    EXPECT_TRUE(s.particles->instantiatedPaticles.empty());
}

TEST(DollPartTear, APartWithoutAHingeIsTornFromTheStartNeverTearsAndIgnoresSprings) {
    PartScene s;
    DollPart* hip = s.part("Hip");
    // Everything below rests on the hip having no hinge, so the test stops here if it ever gets
    // one.
    ASSERT_FALSE(hip->partHingeJoint);
    EXPECT_TRUE(hip->teared);
    int tears = 0;
    hip->OnTear.subscribe([&](DollPart*) { ++tears; });
    // There is no joint to set, so the call must do nothing rather than reach through an empty
    // reference.
    hip->SetSpring(100, 1, 45);
    s.frames(3);
    EXPECT_EQ(tears, 0);
    EXPECT_TRUE(s.d->listTearedPart.empty());

    DollPart* knee = s.part("RightKnee");
    knee->SetSpring(100, 2, -45);
    EXPECT_TRUE(knee->partHingeJoint->useSpring());
    EXPECT_EQ(knee->partHingeJoint->spring().targetPosition, -45);
    // Switching the spring on must leave the hinge as breakable as the doll's setting says. The
    // cast compares both values as float.
    EXPECT_EQ(knee->partHingeJoint->breakForce(), static_cast<float>(s.d->partJointBreakForce));
}

// Both switches must be on: the player's sound setting and the doll's own allowSound. Either one
// off silences the hit and the bone alike.
TEST(DollPartSound, HitAndBoneSoundsFollowTheSoundSettingAndTheDoll) {
    struct Case {
        bool sound, allow, plays;
    };
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        PartScene s;
        auto* player = s.world.createObject("PlayerPersistentData")->addComponent<PlayerPersistentData>();
        player->setSound(c.sound);
        s.d->allowSound = c.allow;
        DollPart* arm = s.part("RightArm");
        // Damage above partBreakForce is a hit and a break at once, so one call exercises both
        // sounds. They are checked with no frame in between, so they must start inside Damage.
        arm->Damage(s.d->partBreakForce + 5, {});
        EXPECT_EQ(arm->hitAudio->isPlaying(), c.plays) << c.sound << c.allow;
        EXPECT_EQ(arm->boneBreakAudio->isPlaying(), c.plays);
    }
}

}  // namespace
}  // namespace ts::game
