// The doll templates of the catalogue: how they are built, and how they fly.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/templates.h"
#include "engine/physics/joint.h"
#include "engine/render/sprite_renderer.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

// Has to stay in step with the 14 parts asserted below. "Hip" is also compared by name, as the one
// part without a hinge.
const char* const kPartNames[] = {"Hip",       "Spine",    "Chest",    "Head",     "RightArm",
                                  "RightHand", "LeftArm",  "LeftHand", "RightLeg", "RightKnee",
                                  "LeftLeg",   "LeftKnee", "LeftFoot", "RightFoot"};

TEST(RagdollTemplates, EveryDollBuildsItsPartsJointsAndChildren) {
    ASSERT_EQ(dollCount(), 10);
    for (int id = 0; id < dollCount(); ++id) {
        SCOPED_TRACE("doll " + std::to_string(id));
        RagdollScene s;
        ASSERT_TRUE(Templates::contains(dollTemplateName(id)));
        // The helper links, poses and runs one frame, so everything below is checked on a started
        // doll that has not been launched.
        Doll* d = s.doll(id);
        EXPECT_EQ(d->id, id);
        EXPECT_FALSE(d->itemName.empty());
        ASSERT_EQ(d->parts.size(), 14u);
        EXPECT_EQ(d->getPart("ZEB_Body"), nullptr) << "the hero body is no part";
        for (const char* name : kPartNames) {
            DollPart* part = d->getPart(name);
            ASSERT_NE(part, nullptr) << name;
            const Transform& t = part->transform();
            // Nothing has called StartSimulate yet, so the bodies are still kinematic and hold the
            // pose.
            EXPECT_TRUE(part->rigidbody->isKinematic()) << name;
            EXPECT_NE(part->getComponent<Collider>(), nullptr) << name;
            EXPECT_EQ(part->partDamageMulti, Doll::getPartDamageMultiplier(name));
            // Hinged to the part it hangs from, with limits; the hip is the root.
            HingeJoint* hinge = part->partHingeJoint.get();
            EXPECT_EQ(hinge == nullptr, std::string(name) == "Hip") << name;
            if (hinge) {
                EXPECT_TRUE(hinge->useLimits()) << name;
                // The hinge must point at the very body of the part named in connected, not merely
                // at some neighbour; the index and address-of turn the reference into a raw
                // pointer for the comparison.
                EXPECT_EQ(hinge->connectedBody(), &part->connected->rigidbody.get()[0]) << name;
                EXPECT_EQ(hinge->breakForce(), static_cast<float>(d->partJointBreakForce));
            }
            // 0 sprite, 1 bone (hidden), 2 bleeding point, 3 trail holder with its trail.
            ASSERT_GE(t.childCount(), 5) << name;
            // Children are found by position, so their order in the template is part of the
            // contract: one inserted ahead of these would shift the sprite, the bone and the trail
            // holder.
            EXPECT_NE(t.child(0)->getComponent<SpriteRenderer>(), nullptr) << name;
            EXPECT_NE(t.child(1)->name().find("bone"), std::string::npos) << name;
            EXPECT_EQ(part->boneSpite.get(), t.child(1)) << name;
            EXPECT_FALSE(t.child(1)->activeSelf()) << name;
            EXPECT_EQ(t.child(3)->transform().childCount(), 1) << name;
            // Asserted rather than expected, because the clips are read through both pointers
            // right after.
            ASSERT_TRUE(part->hitAudio && part->boneBreakAudio) << name;
            EXPECT_EQ(part->hitAudio->clip()->name, "hit");
            EXPECT_EQ(part->boneBreakAudio->clip()->name, "bone_break");
        }
        EXPECT_EQ(d->Holders.size(), 5u);
        // A grip counts as valid only if the object it hangs from is itself a part of this doll,
        // found by its parent's name.
        for (const Ref<GameObject>& grip : d->Holders)
            EXPECT_TRUE(d->getPart(grip->transform().parent()->name()));
        ASSERT_TRUE(d->pushStart && d->pushEnd);
        EXPECT_TRUE(d->pushStart->activeSelf());
        EXPECT_TRUE(d->scream && d->ouch && d->skill);
        EXPECT_EQ(d->scream->clip(), d->screamClip);
        EXPECT_FLOAT_EQ(d->ouch->volume(), 0.5f);
        EXPECT_EQ(d->idle.get() != nullptr, id == 2) << "only the astronaut breathes";
        EXPECT_TRUE(d->dollCustomFace && d->dollFace && d->arrowShowerCol && d->explodingBladeShowerCol);
    }
}

// Pushed off its launch point at full power onto flat ground, every doll flies fast,
// crashes, breaks bones and scores, and comes to rest.
TEST(RagdollLaunch, AFullPowerLaunchTravelsScoresBreaksBonesAndSettles) {
    for (int id = 0; id < dollCount(); ++id) {
        SCOPED_TRACE("doll " + std::to_string(id));
        // Seeds run from 100 to 109, one fixed seed for each doll, so a failing flight can be run
        // again with the same seed.
        RagdollScene s(static_cast<std::uint64_t>(100 + id));
        // The default ground is 2000 wide and centred at x 950, so it reaches from -50 to 1950
        // with its top at y 0, under the launch point and far beyond the distance checked.
        s.ground();
        Doll* d = s.doll(id);
        s.launch(d, 1);
        Rigidbody& hip = *d->hip->rigidbody;
        s.frames(2);
        EXPECT_GT(hip.velocity().magnitude(), 38);
        // Stays -1 if the hip does not slow down within the 3600 frames of the loop, and the lower
        // bound after the loop then fails.
        float settledAt = -1;
        for (int f = 0; f < 60 * 60 && settledAt < 0; ++f) {
            s.frames(1);
            // The first 121 passes can't count as settled. The earliest possible result is frame
            // 121, about 2.02 seconds, so the 2.5 bound below still tests something.
            if (f > 120 && hip.velocity().magnitude() < 7)
                settledAt = static_cast<float>(f) / 60;
        }
        EXPECT_GT(settledAt, 2.5f) << "it flew a while";
        EXPECT_LT(settledAt, 40);
        EXPECT_GT(hip.position().x, 60);
        const Score& score = s.gc->score;
        EXPECT_GT(score.damageScore, 300);
        EXPECT_GE(score.airScore, 600);
        EXPECT_GT(score.boneBreakScore, 0);
        EXPECT_FALSE(d->listBreakPart.empty());
        // The total must be exactly these five figures; a new kind of score that feeds the total
        // has to be added here too.
        EXPECT_EQ(score.totalScore, score.damageScore + score.airScore + score.flipScore +
                                        score.boneBreakScore + score.dismemberScore);
    }
}

}  // namespace
}  // namespace ts::game
