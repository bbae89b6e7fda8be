// Reading a whole file: only a regular file within the size limit is read; anything else
// says what it is, at once, without blocking on a pipe or filling memory from a device.
#include "engine/store/read_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/store/data_folder.h"
#include "tests/engine/store/test_support.h"

namespace ts {
namespace {

using store_test::LogCapture;
using store_test::TempFolder;

TEST(ReadWholeFile, ReadsARegularFileAndNamesWhatElseIsThere) {
    TempFolder folder;
    std::ofstream(folder / "level.json") << R"({"id": 1})";
    std::ofstream(folder / "big.json") << std::string(2048, ' ');
    std::filesystem::create_directory(folder / "folder.json");
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);

    const FileText good = readWholeFile(folder / "level.json");
    EXPECT_EQ(good.text, R"({"id": 1})");

    struct Case {
        std::filesystem::path file;
        std::size_t limit;
        std::string problem;
        bool missing;
    };
    const Case cases[] = {
        {folder / "none.json", kContentFileLimit, "missing", true},
        {folder / "level.json/inside", kContentFileLimit, "missing", true},
        {folder / "folder.json", kContentFileLimit, "a folder, not a file", false},
        // A pipe with no writer: a plain open would wait for one forever.
        {folder / "pipe.json", kContentFileLimit, "not a regular file (a pipe, a device or a socket)", false},
        // A device that never ends: reading it to its end would fill memory.
        {"/dev/zero", kContentFileLimit, "not a regular file (a pipe, a device or a socket)", false},
        {folder / "big.json", 1024, "too large (2048 bytes; at most 1 kB)", false},
    };
    for (const Case& c : cases) {
        const FileText read = readWholeFile(c.file, c.limit);
        EXPECT_FALSE(read.text) << c.file;
        EXPECT_EQ(read.problem, c.problem) << c.file;
        EXPECT_EQ(read.missing, c.missing) << c.file;
    }
    EXPECT_EQ(readWholeFile(folder / "big.json", 2048).text->size(), 2048u);

    if (::geteuid() != 0) {  // root reads whatever the mode says
        std::ofstream(folder / "locked.json") << "{}";
        ::chmod((folder / "locked.json").c_str(), 0);
        EXPECT_EQ(readWholeFile(folder / "locked.json").problem, "permission denied");
    }
}

TEST(ReadWholeFile, ASavedFileThatIsAPipeIsReportedNotWaitedOn) {
    TempFolder folder;
    const DataFolder data(folder / "data");
    ASSERT_TRUE(data.writeText("PlayerPack.json", "{}"));
    std::filesystem::remove(folder / "data/PlayerPack.json");
    ASSERT_EQ(::mkfifo((folder / "data/PlayerPack.json").c_str(), 0600), 0);
    LogCapture log;
    EXPECT_FALSE(data.readText("PlayerPack.json"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("PlayerPack.json\": not a regular file"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace ts
