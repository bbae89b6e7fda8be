/*
 * Checks fetching over HTTP from a local test server and from a file on disk, so no outside
 * network is needed. Each test gives the server an answer for a path, fetches that path through
 * the server's own address and looks at the result's success flag, status, body and problem text.
 * The later tests cover the size limit, the time-out and cutting off a background fetch, and the
 * last one sorts address strings without fetching anything.
 */
#include "engine/net/fetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "tests/loopback_server.h"

namespace ts {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;

TEST(Fetch, AnswersOfAServerAndOfAFile) {
    LoopbackServer server;
    server.answer("/country", {200, "DE\n"});
    server.answer("/gone", {404, "nope"});
    const FetchResult good = fetch(server.url("/country"));
    EXPECT_TRUE(good.ok);
    EXPECT_EQ(good.status, 200);
    EXPECT_EQ(good.body, "DE\n");
    const FetchResult missing = fetch(server.url("/gone"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.problem, "the server answered 404");

    // Nothing listens on this port, so there is no HTTP status to report: it stays 0 and the
    // problem text has to explain the failure.
    const FetchResult closed =
        fetch("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/x");
    EXPECT_FALSE(closed.ok);
    EXPECT_EQ(closed.status, 0);
    EXPECT_FALSE(closed.problem.empty());

    const auto file = std::filesystem::temp_directory_path() / "ts_fetch_test.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is fetched.
    std::ofstream(file) << "{\"a\":1}";
    EXPECT_EQ(fetch("file:" + file.string()).body, "{\"a\":1}");
    EXPECT_EQ(fetch("file://" + file.string()).body, "{\"a\":1}");
    std::filesystem::remove(file);
    EXPECT_FALSE(fetch("file:" + file.string()).ok);
    EXPECT_FALSE(fetch("ftp://127.0.0.1/x").ok);
}

TEST(Fetch, AnswerLargerThanTheLimitIsRefused) {
    LoopbackServer server;
    server.answer("/big", {200, std::string(5000, 'x')});
    FetchLimits limits;
    limits.maxBytes = 1000;
    const FetchResult r = fetch(server.url("/big"), limits);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.size() <= 1000);
}

TEST(Fetch, SilentServerTimesOutAndABackgroundFetchIsCutOffAtOnce) {
    LoopbackServer server;
    server.answer("/silent", {200, "", true});
    FetchLimits limits;
    limits.timeout = 300ms;
    auto start = std::chrono::steady_clock::now();
    const FetchResult r = fetch(server.url("/silent"), limits);
    EXPECT_FALSE(r.ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);

    // The default time-out is seconds long; destroying the fetch must not wait for it.
    start = std::chrono::steady_clock::now();
    {
        // The closing brace destroys this fetch while it is still waiting, and the clock is read
        // only after that.
        BackgroundFetch background(server.url("/silent"));
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(background.done());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST(Fetch, WebAddressesAndFilePaths) {
    EXPECT_TRUE(isWebAddress("https://a.b/c"));
    EXPECT_TRUE(isWebAddress("HTTP://a"));
    EXPECT_FALSE(isWebAddress("http://"));
    EXPECT_FALSE(isWebAddress("javascript:alert(1)"));
    EXPECT_FALSE(isWebAddress("file:///etc/passwd"));
    EXPECT_EQ(filePathOf("file:/tmp/x"), "/tmp/x");
    EXPECT_EQ(filePathOf("file:///tmp/x"), "/tmp/x");
    EXPECT_EQ(filePathOf("https://x"), "");
}

}  // namespace
}  // namespace ts
