/*
 * Checks that DataFolder keeps files by name inside one folder, refuses names that lead elsewhere
 * and leaves a whole file when a write fails or is killed. All but the XDG test point a DataFolder
 * at a fresh TempFolder and compare what the calls return with what is on disk afterwards. Where
 * log lines are counted, the LogCapture is made after the set-up, so that only the calls under
 * test add to it. The kill and concurrency tests share Versions and writer(): a ChildProcess
 * overwrites one file without end while the parent reads it and accepts only one of two known
 * contents.
 */
#include "engine/store/data_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <random>
#include <regex>
#include <thread>

#include "tests/engine/store/test_support.h"

namespace fs = std::filesystem;

namespace ts {
namespace {

using store_test::ChildProcess;
using store_test::LogCapture;
using store_test::TempFolder;

using Strings = std::vector<std::string>;

TEST(DataFolder, RoundTripsTextAndBytesInEachFolder) {
    TempFolder folder;
    const DataFolder data(folder / "data");
    EXPECT_EQ(data.cachePath(), folder / "data/cache");
    EXPECT_FALSE(data.readText("/PlayerPack.json"));

    ASSERT_TRUE(data.writeText("/PlayerPack.json", R"({"coins":120})"));
    EXPECT_EQ(data.readText("PlayerPack.json"), R"({"coins":120})");
    ASSERT_TRUE(data.writeText("/PlayerPack.json", "{}"));  // a shorter file replaces a longer one
    EXPECT_EQ(data.readText("/PlayerPack.json"), "{}");

    // Holds each byte value from 0 to 255 once, so a text-mode conversion or a stop at a zero byte
    // would show up in the comparison.
    std::vector<uint8_t> bytes(256);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    // Neither levels nor levels/custom exists yet, so the write has to create the missing parent
    // folders.
    ASSERT_TRUE(data.writeBytes("levels/custom/1.bin", bytes));
    // Doubled slashes and "." parts drop out of a name, so this spelling reaches the file written
    // just above.
    EXPECT_EQ(data.readBytes("//levels/./custom/1.bin"), bytes);
    // An empty file reads back as an empty vector, which a caller can tell from the nullopt of a
    // missing file.
    ASSERT_TRUE(data.writeBytes("/empty", {}));
    EXPECT_EQ(data.readBytes("/empty"), std::vector<uint8_t>{});

    // The same name in the two folders means two files: the cache copy must not appear when the
    // data folder is asked.
    ASSERT_TRUE(data.writeText("/thumb.png", "cached", Folder::Cache));
    EXPECT_FALSE(data.exists("/thumb.png"));
    EXPECT_TRUE(data.exists("/thumb.png", Folder::Cache));
    EXPECT_EQ(data.readText("/thumb.png", Folder::Cache), "cached");

    EXPECT_TRUE(data.remove("/PlayerPack.json"));
    EXPECT_FALSE(data.exists("/PlayerPack.json"));
    EXPECT_TRUE(data.remove("/PlayerPack.json"));  // already gone
    // The folder still holds custom/1.bin here. Both remove() and exists() deal in files only, so
    // a folder counts as not existing even though it is on disk.
    EXPECT_FALSE(data.remove("/levels"));          // folders are not removed
    EXPECT_FALSE(data.exists("/levels"));

    // The game's names start with "/", so a name that looks absolute still lands inside.
    EXPECT_EQ(data.resolve("/etc/passwd"), data.dataPath() / "etc/passwd");
    // No temp file is left behind.
    EXPECT_EQ(folder.list("data"), (Strings{"cache", "empty", "levels"}));
}

TEST(DataFolder, RefusesNamesOutsideItsFolder) {
    TempFolder folder;
    const DataFolder data(folder / "data");
    // Covers names that climb out, names that hold ".." yet would stay inside ("a/../b"), and
    // names that leave no file to open, such as "/" or "a/". The length 7 is needed for the name
    // with a zero byte: without it the string would end at "esc", which is a valid name.
    const std::string names[] = {
        "../escape", "/../escape", "a/../../escape",
        "a/../b",    "..",         std::string("esc\0ape", 7),
        "",          "/",          "//",
        "a/",        ".",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(data.resolve(name));
        EXPECT_FALSE(data.writeText(name, "x"));
        EXPECT_FALSE(data.writeText(name, "x", Folder::Cache));
        EXPECT_FALSE(data.readText(name));
        EXPECT_FALSE(data.exists(name));
        EXPECT_FALSE(data.remove(name));
        EXPECT_FALSE(data.moveAside(name));
        // Seven calls are made above, and each must log its own refusal exactly once; a call added
        // to the loop body changes this number.
        EXPECT_EQ(log.lines.size(), 7u);
    }
    EXPECT_TRUE(folder.list().empty());  // not even the data folder was made
}

TEST(DataFolder, DefaultsFollowTheXdgFolders) {
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* cacheHome;
        const char* home;
        const char* data;
        const char* cache;
    };
    // A variable counts only if it holds an absolute path. In the last row "relative" and the
    // empty string are both passed over, giving the same folders under HOME as the row where they
    // are unset.
    const Case cases[] = {
        {"/x/data", "/x/cache", "/h", "/x/data/tumblestick", "/x/cache/tumblestick"},
        {nullptr, nullptr, "/h", "/h/.local/share/tumblestick", "/h/.cache/tumblestick"},
        {"relative", "", "/h", "/h/.local/share/tumblestick", "/h/.cache/tumblestick"},
    };
    const char* vars[] = {"XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"};
    // The environment belongs to the whole process, so the values are put back at the end for the
    // tests that follow. An empty optional stands for a variable that was not set, which is
    // different from one set to "".
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i) {
        // The text is copied because the pointer from getenv may go stale once setenv changes the
        // variable.
        if (const char* value = std::getenv(vars[i]))
            saved[i] = value;
    }
    for (const Case& c : cases) {
        const char* values[] = {c.dataHome, c.cacheHome, c.home};
        for (int i = 0; i < 3; ++i) {
            values[i] ? ::setenv(vars[i], values[i], 1) : ::unsetenv(vars[i]);
        }
        // Must be constructed after the variables are set for this row, since the default folders
        // are worked out from them.
        const DataFolder data;
        EXPECT_EQ(data.dataPath(), c.data);
        EXPECT_EQ(data.cachePath(), c.cache);
    }
    for (int i = 0; i < 3; ++i) {
        saved[i] ? ::setenv(vars[i], saved[i]->c_str(), 1) : ::unsetenv(vars[i]);
    }
    // --data-dir may be relative to where the game was started.
    EXPECT_EQ(DataFolder("saves/").dataPath(), fs::current_path() / "saves");
}

// Two versions of a save; the sizes differ so that a file cut short or left long is caught as well as
// a mix of bytes.
struct Versions {
    // The fill bytes differ too, 1 against 2, so 3,000,000 old bytes followed by 2,000,000 fresh
    // ones match neither version although the length is that of the fresh one.
    std::vector<uint8_t> old = std::vector<uint8_t>(3'000'000, 1);
    std::vector<uint8_t> fresh = std::vector<uint8_t>(5'000'000, 2);
    bool whole(const std::vector<uint8_t>& bytes) const { return bytes == old || bytes == fresh; }
};

// Writes the two versions over /save.bin in turn, the fresh one first if `fresh`, until killed.
std::function<void()> writer(const DataFolder& data, const Versions& versions, bool fresh) {
    // The lambda holds references, so the DataFolder and the Versions must outlive it. It is
    // mutable because it flips its own copy of `fresh` after each write.
    return [&data, &versions, fresh]() mutable {
        for (;; fresh = !fresh)
            data.writeBytes("/save.bin", fresh ? versions.fresh : versions.old);
    };
}

// Kills a writer at random moments; the file must always read as one whole version.
TEST(DataFolder, KilledWriteLeavesTheOldOrTheNewFileWhole) {
    TempFolder folder;
    const DataFolder data(folder.path());
    const Versions versions;
    ASSERT_TRUE(data.writeBytes("/save.bin", versions.old));
    // A fixed seed repeats the same delays on each run, but where in a write the kill lands still
    // depends on scheduling; hence the 40 rounds and the count of kills that hit.
    std::mt19937 random(20240611);
    int killedMidWrite = 0;
    for (int round = 0; round < 40; ++round) {
        ChildProcess child(writer(data, versions, true));
        ASSERT_TRUE(child.started());
        // Waits between 0 and 39,999 microseconds, so that kills are spread over the start, the
        // writing and the gaps between writes.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40'000));
        child.kill();
        // The temp file of /save.bin carries this name while a write is under way. Finding it
        // after the kill shows that the write was cut off before it was finished.
        if (data.exists("/.save.bin.partial"))
            ++killedMidWrite;
        const auto bytes = data.readBytes("/save.bin");
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(versions.whole(*bytes))
            << "round " << round << ": a file of " << bytes->size() << " bytes";
    }
    // Otherwise every kill fell between writes and the test proved nothing.
    EXPECT_GT(killedMidWrite, 0);
    // And the next write still works over the stale temp file.
    ASSERT_TRUE(data.writeText("/save.bin", "after"));
    EXPECT_EQ(data.readText("/save.bin"), "after");
    // The leftover temp file is gone as well: the write that succeeded used its name and then
    // moved it into place.
    EXPECT_EQ(folder.list(), (Strings{"save.bin"}));
}

// A second copy of the game saving the same file must not write into the first one's temp file.
TEST(DataFolder, ConcurrentWritersLeaveOneWholeVersion) {
    TempFolder folder;
    const DataFolder data(folder.path());
    const Versions versions;
    ASSERT_TRUE(data.writeBytes("/save.bin", versions.old));
    // The writers start with opposite versions, so that bytes mixed from both would be seen as
    // neither.
    ChildProcess first(writer(data, versions, true));
    ChildProcess second(writer(data, versions, false));
    ASSERT_TRUE(first.started() && second.started());
    // 250 checks, 3 ms apart, keep the reader going for at least 750 ms while both writers run.
    for (int check = 0; check < 250; ++check) {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        const auto bytes = data.readBytes("/save.bin");
        ASSERT_TRUE(bytes && versions.whole(*bytes)) << "check " << check;
    }
}

TEST(DataFolder, FailedWriteReturnsFalseAndKeepsTheOldFile) {
    using Undo = std::function<void()>;
    struct Case {
        const char* name;
        // Runs once the old save is in place and makes the next write fail in its own way. The
        // function it returns has to be called before the test goes on to its checks.
        std::function<Undo(const fs::path& folder)> arrange;  // returns what puts things back
    };
    const Case cases[] = {
        {"target is a folder",
         [](const fs::path& folder) {
             // Puts a folder under the target's name, so a temp file may be written in full but
             // cannot replace it.
             fs::remove(folder / "save.json");
             fs::create_directory(folder / "save.json");
             return Undo([] {});
         }},
        {"temp name is taken by a folder",
         [](const fs::path& folder) {
             // This is the temp name for save.json; a folder there stops the write before any byte
             // is stored.
             fs::create_directory(folder / ".save.json.partial");
             return Undo([] {});
         }},
        {"disk fills part-way (file size limit)",
         [](const fs::path&) {
             rlimit old{};
             ::getrlimit(RLIMIT_FSIZE, &old);
             rlimit small = old;
             // Only the soft limit is lowered, to 65,536 bytes. The hard limit stays, so an
             // ordinary user may raise the soft one again afterwards.
             small.rlim_cur = 64 * 1024;
             ::setrlimit(RLIMIT_FSIZE, &small);
             // Going over the limit raises SIGXFSZ, which ends the process by default. With the
             // signal ignored, the write call returns an error instead, as it does on a full disk.
             auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
             return Undo([old, oldHandler] {
                 ::setrlimit(RLIMIT_FSIZE, &old);
                 ::signal(SIGXFSZ, oldHandler);
             });
         }},
        {"folder is read-only",
         [](const fs::path& folder) {
             // Without write permission on the folder no temp file can be created in it. The undo
             // gives the permission back, which is also needed to delete what the folder holds.
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
             return Undo([folder] { fs::permissions(folder, fs::perms::owner_all); });
         }},
    };
    // 1,048,576 bytes, sixteen times the file size limit above, so the write is certain to break
    // off after it has begun.
    const std::string bigger(1 << 20, 'n');
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string_view(c.name) == "folder is read-only" && ::geteuid() == 0)
            continue;  // root writes anyway
        TempFolder folder;
        const DataFolder data(folder.path());
        ASSERT_TRUE(data.writeText("/save.json", "old"));
        Undo undo = c.arrange(folder.path());
        // Listed after arrange(), so the folders it planted are part of the expected state.
        const Strings before = folder.list();
        LogCapture log;
        const bool written = data.writeText("/save.json", bigger);
        // Undone before any check, so that a failing check cannot leave the limit, the signal
        // handler or the permissions changed for later tests.
        undo();
        EXPECT_FALSE(written);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(folder.list(), before);
        // In the first case save.json is now a folder and has no old text to compare.
        if (fs::is_regular_file(folder / "save.json")) {
            EXPECT_EQ(data.readText("/save.json"), "old");
        }
    }
}

TEST(DataFolder, MoveAsideKeepsTheBytesUnderANewName) {
    TempFolder folder;
    const DataFolder data(folder.path());
    EXPECT_FALSE(data.moveAside("/missing.json"));

    ASSERT_TRUE(data.writeText("/bad.json", "{oops"));
    LogCapture log;
    const auto first = data.moveAside("/bad.json");
    ASSERT_TRUE(first);
    // regex_match needs the whole name to fit: the old name, ".corrupt-" and then digits alone.
    EXPECT_TRUE(std::regex_match(first->filename().string(), std::regex(R"(bad\.json\.corrupt-\d+)")))
        << *first;
    EXPECT_FALSE(data.exists("/bad.json"));
    EXPECT_EQ(log.lines.size(), 1u);

    // A second bad file within the same second must not replace the first copy.
    ASSERT_TRUE(data.writeText("/bad.json", "{again"));
    const auto second = data.moveAside("/bad.json");
    ASSERT_TRUE(second);
    EXPECT_NE(*first, *second);
    // Reading both copies by bare file name also shows that they stayed in the same data folder.
    EXPECT_EQ(data.readText(first->filename().string()), "{oops");
    EXPECT_EQ(data.readText(second->filename().string()), "{again");
}

}  // namespace
}  // namespace ts
