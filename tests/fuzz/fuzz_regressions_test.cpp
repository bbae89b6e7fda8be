// Every input the fuzz targets keep — their seed corpora and the inputs that once broke the game —
// replayed through the same entries the targets call, so a fault found by fuzzing stays fixed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/entries.h"
#include "tests/log_capture.h"

namespace ts::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzRegressions, EveryKeptInputIsHandled) {
    const fs::path source = TS_SOURCE_DIR;
    for (const Target& target : targets()) {
        int seeds = 0;
        for (const fs::path& folder :
             {source / "fuzz/corpus" / target.name, source / "tests/fuzz_regressions" / target.name}) {
            if (!fs::is_directory(folder))
                continue;
            for (const auto& item : fs::directory_iterator(folder)) {
                if (!item.is_regular_file())
                    continue;
                seeds += folder.parent_path().filename() == "corpus" ? 1 : 0;
                const std::vector<std::uint8_t> bytes = bytesOf(item.path());
                test::LogCapture quiet;  // odd inputs are logged by design
                EXPECT_EQ(target.entry(bytes.data(), bytes.size()), "") << item.path();
            }
        }
        EXPECT_GT(seeds, 0) << "no seed corpus for " << target.name;
    }
}

}  // namespace
}  // namespace ts::fuzz
