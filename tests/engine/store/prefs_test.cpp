/*
 * Checks that Prefs keeps typed values in an SQLite file and what it does when that file is
 * damaged, refused, read-only or of an older shape. A test usually writes through one Prefs, lets
 * its block end so that the store closes, and opens another on the same file to see what really
 * reached the disk. FaultyFiles replaces SQLite's default file layer to bring about faults of
 * opening and writing, and ChildProcess supplies a writer that can be killed. Damage leads to a
 * renamed file and a fresh store, while a store that cannot be opened or written is left in place
 * and play goes on in memory.
 */
#include "engine/store/prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>

#include "tests/engine/store/faulty_files.h"
#include "tests/engine/store/test_support.h"

namespace ts {
namespace {

using store_test::ChildProcess;
using store_test::FaultyFiles;
using store_test::LogCapture;
using store_test::TempFolder;

// The buffer is sized from the file first and then filled in one read. file_size throws if the
// file does not exist, so callers need one that does.
std::string readFile(const std::filesystem::path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

// Takes the prefix by value and appends to that copy: numbered("k", 7) gives "k7".
std::string numbered(std::string prefix, int i) {
    return prefix.append(std::to_string(i));
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes are written out by the time this returns.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// An empty result means that the store was never taken for damaged, which several tests rely on.
std::vector<std::string> corruptCopies(const TempFolder& folder) {
    std::vector<std::string> names;
    for (const auto& name : folder.list()) {
        if (name.find(".corrupt-") != std::string::npos)
            names.push_back(name);
    }
    return names;
}

TEST(Prefs, ValuesSurviveReopeningAndListInKeyOrder) {
    TempFolder folder;
    const auto file = folder / "nested/prefs.sqlite";  // the folder is created too
    // The length is given so that the zero byte and the "b" after it belong to the string.
    const std::string withNul("a\0b", 3);
    {
        // This block closes the store before the next one opens, so the values checked below come
        // from the file and not from this object's memory.
        Prefs prefs(file);
        EXPECT_TRUE(prefs.persistent());
        prefs.setInt("coins", std::numeric_limits<int32_t>::max());
        prefs.setInt("best", std::numeric_limits<int32_t>::min());
        prefs.setFloat("volume", 0.1f);
        // The smallest float above zero; rounding on the way to the file or back would turn it
        // into 0.
        prefs.setFloat("tiny", std::numeric_limits<float>::denorm_min());
        // SQLite turns a bound NaN into NULL, so this value comes back only if the store makes
        // allowance for that.
        prefs.setFloat("nan", std::nanf(""));
        prefs.setString("name", "Ведро 水桶");
        prefs.setString("empty", "");
        prefs.setString(withNul, withNul);
        prefs.setInt("replaced", 1);
        prefs.setString("replaced", "now a string");
    }
    Prefs prefs(file);
    EXPECT_EQ(prefs.getInt("coins"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(prefs.getInt("best"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(prefs.getFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // The default is 1, so a NaN here can only have come from the store.
    EXPECT_TRUE(std::isnan(prefs.getFloat("nan", 1)));
    EXPECT_EQ(prefs.getString("name"), "Ведро 水桶");
    // A default other than "" is passed to tell a stored empty string from a missing key.
    EXPECT_EQ(prefs.getString("empty", "default"), "");
    EXPECT_EQ(prefs.getString(withNul), withNul);
    // The later string took the place of the int under this key, so asking for an int gives the
    // default -1 and not the earlier 1.
    EXPECT_EQ(prefs.getInt("replaced", -1), -1);

    std::vector<std::string> listed;
    for (const PrefEntry& entry : prefs.keys())
        listed.push_back(entry.key);
    EXPECT_EQ(listed, (std::vector<std::string>{withNul, "best", "coins", "empty", "name", "nan", "replaced",
                                                "tiny", "volume"}));
    // Positions follow the sorted list above: 2 is "coins" and 6 is "replaced".
    EXPECT_EQ(prefs.keys()[2].value, PrefValue(std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(prefs.keys()[6].value, PrefValue(std::string("now a string")));
}

TEST(Prefs, ReadsGiveTheDefaultUnlessTheKeyHoldsThatType) {
    TempFolder folder;
    Prefs prefs(folder / "prefs.sqlite");
    prefs.setInt("i", 3);
    prefs.setFloat("f", 2.5f);
    prefs.setString("s", "text");
    // An int and a float of the same number stay apart.
    prefs.setFloat("whole", 4.0f);

    // Each row lists what the three getters must return for one key; -7, -7.5 and "def" are the
    // defaults passed in, so they mark a type that does not match.
    struct Case {
        const char* key;
        int32_t asInt;
        float asFloat;
        std::string asString;
    };
    const Case cases[] = {
        {"missing", -7, -7.5f, "def"}, {"i", 3, -7.5f, "def"},     {"f", -7, 2.5f, "def"},
        {"s", -7, -7.5f, "text"},      {"whole", -7, 4.0f, "def"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(prefs.getInt(c.key, -7), c.asInt);
        EXPECT_EQ(prefs.getFloat(c.key, -7.5f), c.asFloat);
        EXPECT_EQ(prefs.getString(c.key, "def"), c.asString);
        EXPECT_EQ(prefs.hasKey(c.key), std::string_view(c.key) != "missing");
    }
    EXPECT_EQ(prefs.getInt("missing"), 0);
    EXPECT_EQ(prefs.getFloat("missing"), 0.0f);
    EXPECT_EQ(prefs.getString("missing"), "");

    prefs.deleteKey("i");
    // Deleting a key that was never set must do nothing and leave the others alone.
    prefs.deleteKey("missing");
    EXPECT_FALSE(prefs.hasKey("i"));
    EXPECT_TRUE(prefs.hasKey("f"));
    prefs.deleteAll();
    EXPECT_TRUE(prefs.keys().empty());
    EXPECT_EQ(prefs.getString("s", "gone"), "gone");

    // Reads come from memory once a key is known: every write and delete must show at once,
    // a missing key read before it is set included, and the file must hold the same.
    EXPECT_EQ(prefs.getInt("later", -1), -1);
    // The read just before this found nothing. If that miss were remembered past the write, the
    // next read would still give -1.
    prefs.setInt("later", 5);
    EXPECT_EQ(prefs.getInt("later", -1), 5);
    prefs.setString("later", "now text");
    // The remembered int 5 must go when the key turns into a string.
    EXPECT_EQ(prefs.getInt("later", -1), -1);
    EXPECT_EQ(prefs.getString("later"), "now text");
    prefs.deleteKey("later");
    EXPECT_FALSE(prefs.hasKey("later"));
    prefs.setFloat("kept", 1.5f);
    EXPECT_EQ(prefs.getFloat("kept"), 1.5f);
    prefs.deleteAll();
    EXPECT_EQ(prefs.getFloat("kept", -1), -1);
    prefs.setInt("last", 9);
    // Opened while the first store is still open, so it shows what has been committed to the file,
    // not what the first one holds in memory.
    Prefs reopened(folder / "prefs.sqlite");
    EXPECT_EQ(reopened.getInt("last"), 9);
    EXPECT_FALSE(reopened.hasKey("kept"));
}

TEST(Prefs, ABatchCommitsOnceWhenTheOutermostBatchEnds) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    Prefs prefs(file);
    prefs.setInt("before", 1);
    {
        Prefs::Batch outer(prefs);
        prefs.setInt("a", 2);
        {
            // Ending this inner batch must not commit, since the outer one is still open; the
            // second reader below would otherwise see "a" and "b" too early.
            Prefs::Batch inner(prefs);
            prefs.setString("b", "three");
            prefs.deleteKey("before");
        }
        EXPECT_EQ(prefs.getString("b"), "three") << "the batch's own reads see its writes";
        // Has its own connection and its own memory, so it can only report what is committed.
        Prefs other(file);  // another reader sees the file as it was before the batch
        EXPECT_FALSE(other.hasKey("a"));
        EXPECT_EQ(other.getInt("before"), 1);
    }
    // The outer batch has ended by now, so both writes and the delete appear together.
    Prefs after(file);
    EXPECT_EQ(after.getInt("a"), 2);
    EXPECT_EQ(after.getString("b"), "three");
    EXPECT_FALSE(after.hasKey("before"));
}

TEST(Prefs, KeysAndValuesHoldingSqlAreStoredVerbatim) {
    TempFolder folder;
    // Quotes would end a literal if keys were pasted into a statement, "?1" looks like a bound
    // parameter, and "%" and "_" are wildcards to LIKE.
    const std::vector<std::string> texts = {
        "'; DROP TABLE prefs; --",
        "\"quoted\" and 'single'",
        "%",
        "_",
        "?1",
        "x' OR '1'='1",
        "Robert'); DELETE FROM prefs WHERE ('1'='1",
    };
    {
        Prefs prefs(folder / "prefs.sqlite");
        for (const auto& text : texts)
            prefs.setString(text, text + "!");
    }
    Prefs prefs(folder / "prefs.sqlite");
    // The count comes first: it shows that no text removed rows and that no two keys were taken
    // for the same one.
    ASSERT_EQ(prefs.keys().size(), texts.size());
    for (const auto& text : texts)
        EXPECT_EQ(prefs.getString(text), text + "!") << text;
    EXPECT_FALSE(prefs.hasKey("anything"));  // "%" and "_" are keys, not patterns
}

// Every write that had returned when the game was killed is in the store afterwards.
TEST(Prefs, KilledWriterLosesNoWriteThatReturned) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    // The child sends the index of each finished write through this pipe, which gives the parent a
    // record that outlives the kill.
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    ChildProcess child([&] {
        ::close(pipeFds[0]);
        // Opened inside the child, because an SQLite connection must not be carried across a fork.
        Prefs prefs(file);
        for (int32_t i = 0; i < 1'000'000; ++i) {
            prefs.setInt(numbered("k", i), i);
            // Sent only after setInt has returned, so an index in the pipe vouches for its write.
            // Four bytes go into a pipe in one piece, so a kill cannot leave half an index behind.
            if (::write(pipeFds[1], &i, sizeof i) != sizeof i)
                break;
        }
    });
    ASSERT_TRUE(child.started());
    ::close(pipeFds[1]);
    // Every index read here was sent after its setInt returned; those sent before the kill landed
    // are still in the pipe and count too.
    std::vector<int32_t> returned;
    int32_t index;
    int status = 0;
    // Goes on reading after the kill until the pipe is drained. End of file comes only once no
    // write end is open, which is why the parent has closed its own copy.
    while (::read(pipeFds[0], &index, sizeof index) == sizeof index) {
        returned.push_back(index);
        // The size passes 200 once, so the child is killed once; it is most likely further on by
        // then, and the indexes it sent in the meantime are read by later rounds of the loop.
        if (returned.size() == 200)
            status = child.kill();
    }
    ::close(pipeFds[0]);
    // If fewer than 200 indexes arrived, status is still 0, which does not count as killed by a
    // signal, and this stops the test.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer finished before it was killed";

    // Opening after a kill is ordinary recovery: it must log nothing and move nothing aside.
    LogCapture log;
    Prefs prefs(file);
    EXPECT_TRUE(prefs.persistent());
    EXPECT_TRUE(corruptCopies(folder).empty());
    for (int32_t i : returned)
        ASSERT_EQ(prefs.getInt(numbered("k", i), -1), i);
    EXPECT_TRUE(log.lines.empty());
}

TEST(Prefs, CorruptFileIsMovedAsideAndAFreshStoreOpens) {
    // A valid header with the pages after it overwritten: opens, but the table is unreadable.
    auto damagedPages = [](const std::filesystem::path& file) {
        {
            // 500 values of 40 characters come to 20,000 bytes before any overhead, so the table
            // cannot fit in the first 4096 bytes, which stay intact. The block closes the store
            // before the file is read back.
            Prefs prefs(file);
            for (int i = 0; i < 500; ++i)
                prefs.setString(numbered("key", i), std::string(40, 'v'));
        }
        std::string bytes = readFile(file);
        // The cast keeps the low byte, so the overwritten part runs 7, 38, 69 and so on: neither
        // zeros nor a page that SQLite can read.
        for (size_t i = 4096; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 31 + 7);
        writeFile(file, bytes);
    };
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    // The first file does not begin as a database at all, the second stops within the header text,
    // and the third fails only when the table is read.
    const Case cases[] = {
        {"garbage", [](const auto& file) { writeFile(file, std::string(10000, '\x5a') + "not a database"); }},
        {"truncated header", [](const auto& file) { writeFile(file, "SQLite format 3"); }},
        {"damaged pages", damagedPages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "prefs.sqlite";
        c.spoil(file);
        // Taken before the store opens, to show later that the copy set aside holds the damaged
        // bytes unchanged.
        const std::string spoiled = readFile(file);
        LogCapture log;
        {
            Prefs prefs(file);
            // The replacement must be a real file; falling back to memory would also give an empty
            // store but would lose "fresh".
            EXPECT_TRUE(prefs.persistent());
            EXPECT_TRUE(prefs.keys().empty());
            prefs.setInt("fresh", 1);
        }
        const auto copies = corruptCopies(folder);
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readFile(folder / copies[0]), spoiled);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines[0].find("prefs.sqlite"), std::string::npos) << log.lines[0];
        EXPECT_EQ(Prefs(file).getInt("fresh"), 1);
    }
}

// A store that cannot be opened (a folder or a file of another user where the store or its log
// should be) is not damaged: the game plays on in memory and the file stays where it is, so the
// player's progress is back once the fault is mended.
TEST(Prefs, AStoreThatCannotBeOpenedStaysWhereItIs) {
    struct Case {
        const char* name;
        FaultyFiles::Faults faults;
        bool folderAsLog;
    };
    // Faults are filled in field order: refused suffix, error code, read-only suffix,
    // refuseWrites. An empty suffix switches its fault off, so the first row relies on the planted
    // folder alone.
    const Case cases[] = {
        {"a folder in place of the write-ahead log", {}, true},
        {"the store refused", {"prefs.sqlite", SQLITE_CANTOPEN, "", false}, false},
        {"the store's permission refused", {"prefs.sqlite", SQLITE_PERM, "", false}, false},
        {"the write-ahead log refused", {"prefs.sqlite-wal", SQLITE_CANTOPEN, "", false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder / "prefs.sqlite";
        // The temporary store closes at the end of this statement, so the coin is in the main file
        // before its bytes are read on the next line.
        Prefs(file).setInt("Coin", 1200);
        const std::string saved = readFile(file);
        if (c.folderAsLog)
            std::filesystem::create_directory(folder / "prefs.sqlite-wal");
        {
            // Must be made before the Prefs, which picks up the default file layer when it opens,
            // and must outlive it: locals are destroyed in reverse order, so the store closes
            // while the wrapper is still registered.
            FaultyFiles faults(c.faults);
            LogCapture log;
            Prefs prefs(file);
            EXPECT_FALSE(prefs.persistent());
            prefs.setInt("Gem", 3);
            EXPECT_EQ(prefs.getInt("Gem"), 3);
            // One line in all, for the failed opening; the write to memory after it adds none.
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("prefs.sqlite"), std::string::npos) << log.lines[0];
            EXPECT_NE(log.lines[0].find("in memory"), std::string::npos) << log.lines[0];
        }
        EXPECT_TRUE(corruptCopies(folder).empty());
        // Compared inside EXPECT_TRUE so that a failure prints the message and not the binary
        // contents of both files.
        EXPECT_TRUE(readFile(file) == saved) << "the store file changed";
        // Clears the planted folder so that the store can open normally; where nothing is there,
        // remove_all does nothing.
        std::filesystem::remove_all(folder / "prefs.sqlite-wal");
        Prefs mended(file);
        EXPECT_EQ(mended.getInt("Coin"), 1200);
        // The value set during the fault lived in memory only and must not turn up in the file
        // later.
        EXPECT_FALSE(mended.hasKey("Gem"));
    }
}

// A store the game may read but not write (its file left owned by another user, or its files
// changing hands while the game runs): its values show, one line says the changes will not be kept, and every
// write lands in memory without another line.
TEST(Prefs, AReadOnlyStoreSaysSoOnceAndPlaysOnInMemory) {
    for (const bool whileRunning : {false, true}) {
        SCOPED_TRACE(whileRunning ? "read-only while the game runs" : "read-only from the start");
        TempFolder folder;
        const auto file = folder / "prefs.sqlite";
        Prefs(file).setInt("Coin", 1200);
        {
            // In the first pass the store file itself opens read-only. In the second both suffixes
            // are empty, so the file opens normally and writing fails only after refuseWrites().
            // As above, the wrapper has to outlive the Prefs.
            FaultyFiles faults({"", SQLITE_CANTOPEN, whileRunning ? "" : "prefs.sqlite", false});
            LogCapture log;
            Prefs prefs(file);
            EXPECT_EQ(prefs.getInt("Coin"), 1200);
            // The store is already open here. The wrapped write call of the log looks at this flag
            // each time, so the change reaches files opened earlier.
            if (whileRunning)
                faults.refuseWrites();
            for (int i = 0; i < 20; ++i)
                prefs.setInt(numbered("k", i), i);
            {
                // A batch has to work in memory too: its write and its delete take effect although
                // nothing can be committed to the file.
                Prefs::Batch batch(prefs);
                prefs.setInt("Coin", 1300);
                prefs.deleteKey("k0");
            }
            prefs.deleteKey("k1");
            EXPECT_FALSE(prefs.persistent());
            EXPECT_EQ(prefs.getInt("Coin"), 1300);
            EXPECT_EQ(prefs.getInt("k19", -1), 19);
            EXPECT_FALSE(prefs.hasKey("k0"));
            // Coin and k0 to k19 make 21 keys; k0 and k1 were deleted, which leaves 19.
            EXPECT_EQ(prefs.keys().size(), 19u);
            // More than twenty writes and deletes failed to reach the file, yet only one line was
            // logged.
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].find("in memory"), std::string::npos) << log.lines[0];
        }
        EXPECT_TRUE(corruptCopies(folder).empty());
        Prefs after(file);
        // The file still holds the value from before the fault, neither the 1300 nor any of the k
        // keys.
        EXPECT_EQ(after.getInt("Coin"), 1200);
        EXPECT_FALSE(after.hasKey("k5"));
    }
}

// The rows of `key` in the store's table, read past the store.
int rowsOf(const std::filesystem::path& file, const char* key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs WHERE key = ?1", -1, &count, nullptr);
    // SQLITE_STATIC means that SQLite keeps the pointer without copying, so `key` must stay valid
    // until the statement is finalized below.
    sqlite3_bind_text(count, 1, key, -1, SQLITE_STATIC);
    // -1 says that the count could not be read, for instance because there is no such table, which
    // keeps it apart from a key with 0 rows.
    const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(db);
    return rows;
}

// A table made without its primary key gathers a row per write of a key. Opening it rebuilds the
// table with each key's last row, the old file kept beside it.
TEST(Prefs, ATableWithoutItsKeyIsRebuiltKeepingEachKeysLastRow) {
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    {
        // The table is made with plain SQLite calls, because a Prefs would create it with its key.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // With no primary key nothing stops repeats: Coin gets the rows 10, 20 and 30 and Name
        // gets two. The rows inserted last, 30 and "Bo", are the ones that must survive.
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE prefs (key TEXT, type TEXT, value);"
                               "INSERT INTO prefs VALUES ('Coin', 'int', 10), ('Name', 'string', 'Ann'),"
                               " ('Coin', 'int', 20), ('Volume', 'float', 0.5), ('Coin', 'int', 30),"
                               " ('Name', 'string', 'Bo');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    {
        LogCapture log;
        Prefs prefs(file);
        EXPECT_TRUE(prefs.persistent());
        EXPECT_EQ(prefs.getInt("Coin"), 30);
        EXPECT_EQ(prefs.getString("Name"), "Bo");
        EXPECT_EQ(prefs.getFloat("Volume"), 0.5f);
        // Writing after the rebuild must replace the row; the count of one Coin row further down
        // would be 2 if the table still lacked its key.
        prefs.setInt("Coin", 40);
        EXPECT_EQ(prefs.keys().size(), 3u);
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("before-migration"), std::string::npos) << log.lines[0];
    }
    EXPECT_EQ(rowsOf(file, "Coin"), 1);
    EXPECT_EQ(rowsOf(file, "Name"), 1);
    // Looks at the folder anew on each call, so the lists from before and after the second opening
    // can be compared.
    auto keptCopies = [&] {
        std::vector<std::string> names;
        for (const auto& name : folder.list()) {
            if (name.starts_with("prefs.sqlite.before-migration-"))
                names.push_back(name);
        }
        return names;
    };
    const auto kept = keptCopies();
    ASSERT_EQ(kept.size(), 1u);
    // All three Coin rows are still in the copy, so it was taken before the repeats were dropped.
    EXPECT_EQ(rowsOf(folder / kept[0], "Coin"), 3);
    LogCapture log;
    Prefs reopened(file);  // a rebuilt table opens quietly, with no second copy
    EXPECT_EQ(reopened.getInt("Coin"), 40);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(keptCopies(), kept);
}

TEST(Prefs, UnusableLocationFallsBackToMemory) {
    TempFolder folder;
    writeFile(folder / "file", "a file where a folder should be");
    LogCapture log;
    // "file" is an ordinary file, so no folder can be made under that name and the store has
    // nowhere to live. It must neither replace that file nor give up on the game's values.
    Prefs prefs(folder / "file/prefs.sqlite");
    EXPECT_FALSE(prefs.persistent());
    prefs.setInt("coins", 12);
    EXPECT_EQ(prefs.getInt("coins"), 12);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(readFile(folder / "file"), "a file where a folder should be");
}

}  // namespace
}  // namespace ts

namespace ts {
namespace {

TEST(PrefsBackup, CopiesEveryValueToANewFile) {
    // The process id keeps test runs at the same time apart; clearing the folder first removes
    // what an earlier run with the same id may have left, since backupTo refuses an existing
    // target.
    const auto dir =
        std::filesystem::temp_directory_path() / ("ts-prefs-backup-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        Prefs prefs(dir / "prefs.sqlite");
        prefs.setInt("Coin", 1200);
        prefs.setString("Name", "it's \"quoted\"");
        // Copies while the store is open, so values written a moment ago must be included without
        // closing it first.
        ASSERT_TRUE(prefs.backupTo(dir / "copy.sqlite"));
        EXPECT_FALSE(prefs.backupTo(dir / "copy.sqlite"));  // never over an existing file
    }
    // Opened as a store of its own, which shows that the copy is a complete database and not just
    // a dump of the values.
    Prefs copy(dir / "copy.sqlite");
    EXPECT_EQ(copy.getInt("Coin"), 1200);
    EXPECT_EQ(copy.getString("Name"), "it's \"quoted\"");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ts
