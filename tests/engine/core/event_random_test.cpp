/*
 * Fixes the delivery rules of Event and the ranges and repeatability of Random. The event tests
 * have each subscriber append to a list and compare that list with the expected order of calls,
 * also when subscribers come and go in the middle of a raise. The random tests compare generators
 * built from chosen seeds, then draw many values to check which ends of a range can be reached.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"

namespace ts {
namespace {

// --- Event ---------------------------------------------------------------------------

TEST(Event, RaiseReachesSubscribersInOrderUntilUnsubscribed) {
    Event<int, const std::string&> hit;
    using Call = std::tuple<char, int, std::string>;
    std::vector<Call> calls;
    // Only this handle is kept, as the second subscriber is never removed.
    auto a = hit.subscribe([&](int n, const std::string& s) { calls.emplace_back('a', n, s); });
    hit.subscribe([&](int n, const std::string& s) { calls.emplace_back('b', n, s); });
    hit.raise(1, "x");
    hit.unsubscribe(a);
    // The call operator raises the event just as raise does.
    hit(2, "y");
    EXPECT_EQ(calls, (std::vector<Call>{{'a', 1, "x"}, {'b', 1, "x"}, {'b', 2, "y"}}));
    EXPECT_EQ(hit.subscriberCount(), 1u);
}

TEST(Event, ChangingSubscribersDuringARaiseIsSafe) {
    Event<> ping;
    std::vector<std::string> calls;
    // The handles are captured by reference because subscribe returns them only after the lambda
    // has been built; they are read later, when the event is raised.
    Event<>::Handle self = 0, later = 0;
    self = ping.subscribe([&] {
        calls.push_back("self");
        ping.unsubscribe(self);
        ping.unsubscribe(later);
        // Many, so the list has to grow while it is being walked.
        for (int i = 0; i < 16; ++i)
            ping.subscribe([&] { calls.push_back("added"); });
    });
    later = ping.subscribe([&] { calls.push_back("later"); });
    ping.subscribe([&] { calls.push_back("kept"); });

    ping.raise();
    // A subscriber removed before its turn is skipped in the same raise, and those added during a
    // raise wait for the next one.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "kept"}));
    calls.clear();
    ping.raise();
    // One "kept" and 16 "added". The first subscriber has removed itself, so this raise adds no
    // more.
    ASSERT_EQ(calls.size(), 17u);
    EXPECT_EQ(calls.front(), "kept");
    EXPECT_EQ(calls.back(), "added");
}

// --- Random ---------------------------------------------------------------------------

TEST(Random, SameSeedGivesTheSameSequence) {
    Random a(42), b(42), other(43);
    int differ = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::uint32_t x = a.nextU32();
        ASSERT_EQ(x, b.nextU32()) << i;
        ASSERT_EQ(a.range(-3.0f, 9.0f), b.range(-3.0f, 9.0f)) << i;
        ASSERT_EQ(a.range(0, 100), b.range(0, 100)) << i;
        differ += x != other.nextU32();
    }
    // Two unrelated 32-bit values agree about once in four billion draws, so 990 of 1000 is a
    // loose bound.
    EXPECT_GT(differ, 990);
    a.setSeed(7);
    b.setSeed(7);
    EXPECT_EQ(a.nextU32(), b.nextU32());
}

TEST(Random, FloatRangeStaysInsideAndReachesBothEnds) {
    struct Case {
        float min, max;
    };
    // (-10, -3.7) is a range where min + (max - min) * 1 rounds past max.
    const Case cases[] = {{0, 1}, {-5, 5}, {0.1f, 0.7f}, {-10, -3.7f}, {2, 2}};
    // The first draw of these seeds is the lowest (0) and the highest (2^24 - 1)
    // 24-bit value the generator turns into a float.
    constexpr std::uint64_t kLowSeed = 3054910, kHighSeed = 19333426;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        Random r(1);
        // Counted and checked once, so a bad range gives one failure and not thousands.
        int outside = 0;
        for (int i = 0; i < 100000; ++i) {
            const float v = r.range(c.min, c.max);
            outside += v < c.min || v > c.max;
        }
        EXPECT_EQ(outside, 0);
        // The ends are compared exactly: the float range includes its maximum, unlike the int
        // range below.
        EXPECT_EQ(Random(kLowSeed).range(c.min, c.max), c.min);
        EXPECT_EQ(Random(kHighSeed).range(c.min, c.max), c.max);
    }
    EXPECT_EQ(Random(kHighSeed).value(), 1.0f);
    EXPECT_EQ(Random(kLowSeed).value(), 0.0f);
}

TEST(Random, IntRangeExcludesTheUpperEndAndCoversTheRest) {
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 2}, Case{-3, 3}, Case{5, 6}, Case{0, 10}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        Random r(9);
        std::set<int> seen;
        for (int i = 0; i < 10000; ++i)
            seen.insert(r.range(c.min, c.max));
        // The count, the lowest and the highest value together prove that each integer was drawn.
        // For -3 to 3 that is six values, -3 to 2.
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min);
        EXPECT_EQ(*seen.begin(), c.min);
        EXPECT_EQ(*seen.rbegin(), c.max - 1);
    }
    Random r(9);
    // An empty or reversed range gives its minimum.
    EXPECT_EQ(r.range(4, 4), 4);
    EXPECT_EQ(r.range(4, 1), 4);
}

}  // namespace
}  // namespace ts
