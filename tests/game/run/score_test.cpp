/*
 * Checks how points reach a run's score: which game states let them count, which bucket each type
 * fills, how a flag on the controller doubles them, and what a reset clears. Each run-based test
 * builds its own ScoredRun, sets the controller's state, adds one amount of each type and compares
 * the buckets, the total and the totals announced to a subscriber. The state has to be set first,
 * because points are taken while the controller is SIMULATING and dropped in the other states
 * tried. The last test covers the rounding helper on its own.
 */
#include "game/run/score.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "game/run/game_controller.h"

namespace ts::game {
namespace {

// The members initialise in this order and lean on it: gc lives in world, and score refers into
// gc. The subscription made in the constructor captures this, so a ScoredRun must stay where it
// was built.
struct ScoredRun {
    World world;
    GameController& gc = *world.createObject("GameController")->addComponent<GameController>();
    Score& score = gc.score;
    std::vector<std::int64_t> events;
    ScoredRun() {
        score.OnScoreChange.subscribe([this](std::int64_t total) { events.push_back(total); });
    }
    // The six amounts all differ, so points landing in the wrong bucket show up; together they
    // make 2020.
    void addOneOfEach() {
        score.addScore(10, SCORE_TYPE::DAMAGE);
        score.addScore(100, SCORE_TYPE::AIR);
        score.addScore(200, SCORE_TYPE::FLIP);
        score.addScore(7, SCORE_TYPE::BONEBREAK);
        score.addScore(1234, SCORE_TYPE::VEHICLE);
        score.addScore(469, SCORE_TYPE::DISMEMBER);
    }
    std::int64_t bucketSum() const {
        return score.damageScore + score.airScore + score.flipScore + score.boneBreakScore +
               score.vehicleScore + score.dismemberScore;
    }
};

TEST(Score, PointsOutsideSimulatingDoNotCount) {
    for (GAMESTATE state : {GAMESTATE::JUST_LOADED, GAMESTATE::PREGAME_READY, GAMESTATE::PREGAME_PROPS,
                            GAMESTATE::POSTGAME, GAMESTATE::PAUSE}) {
        ScoredRun run;
        run.gc.setState(state);
        run.addOneOfEach();
        EXPECT_EQ(run.score.totalScore, 0) << toString(state);
        EXPECT_EQ(run.bucketSum(), 0) << toString(state);
        EXPECT_TRUE(run.events.empty()) << toString(state);
    }
}

TEST(Score, EachTypeFillsItsBucketAndTheRageDollDoublesEveryOne) {
    for (bool hulk : {false, true}) {
        ScoredRun run;
        run.gc.ZEB_HulkPow = hulk;
        run.gc.setState(GAMESTATE::SIMULATING);
        run.addOneOfEach();
        const std::int64_t k = hulk ? 2 : 1;
        EXPECT_EQ(run.score.damageScore, 10 * k);
        EXPECT_EQ(run.score.airScore, 100 * k);
        EXPECT_EQ(run.score.flipScore, 200 * k);
        EXPECT_EQ(run.score.boneBreakScore, 7 * k);
        EXPECT_EQ(run.score.vehicleScore, 1234 * k);
        EXPECT_EQ(run.score.dismemberScore, 469 * k);
        EXPECT_EQ(run.score.totalScore, 2020 * k);
        EXPECT_EQ(run.score.totalScore, run.bucketSum()) << "the buckets add up to the total";
        const std::vector<std::int64_t> running{10 * k, 110 * k, 310 * k, 317 * k, 1551 * k, 2020 * k};
        EXPECT_EQ(run.events, running) << "every change announces the new total";
    }
}

TEST(Score, ResetZeroesEverythingAndAnnouncesZero) {
    ScoredRun run;
    run.gc.setState(GAMESTATE::SIMULATING);
    run.addOneOfEach();
    // Forgets the six totals announced while adding, so that the reset's single 0 is what remains
    // to compare.
    run.events.clear();
    run.gc.setState(GAMESTATE::POSTGAME);  // a reset works in any state
    run.score.reset();
    EXPECT_EQ(run.events, std::vector<std::int64_t>{0});
    EXPECT_EQ(run.score.totalScore, 0);
    EXPECT_EQ(run.bucketSum(), 0);
}

TEST(Score, NearestTakesHalvesToTheEvenNeighbour) {
    struct Case {
        double x;
        std::int64_t n;
    };
    // The dismemberment amounts of a head, then a plain part, then a foot: 1.25·75·5, 75·6, 0.75·75·7.
    const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {468.75, 469}, {450, 450}, {393.75, 394}};
    // The ties tell this rule from rounding halves up: 0.5 and 2.5 would then give 1 and 3, not 0
    // and 2.
    for (const Case& c : cases)
        EXPECT_EQ(nearest(c.x), c.n) << c.x;
}

}  // namespace
}  // namespace ts::game
