// The coin bank's table: the shipped file reads, and a file the bank cannot trust is refused
// with one line naming the file and the field.
#include "game/rewards/bank_table.h"

#include <gtest/gtest.h>

#include "engine/store/read_file.h"
#include "tests/log_capture.h"

namespace ts::game {
namespace {

// Runs parseBankTable on the shipped JSON and on broken texts. A good file must yield the exact
// numbers expected here, so retuning the shipped bank means changing this test too. A bad file
// must yield no table and one log line with the file name and the broken field.
TEST(BankTable, TheShippedTableReads) {
    const FileText read =
        readWholeFile(std::filesystem::path(TS_SOURCE_DIR) / "content/progression/bank.json");
    ASSERT_TRUE(read.text);
    const std::optional<BankTable> table = parseBankTable(*read.text, "bank.json");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->step, 1000);
    EXPECT_EQ(table->dailyInterest, 2);
    EXPECT_EQ(table->weekInterest, 4);
    EXPECT_EQ(table->weekDays, 7);
}

TEST(BankTable, AFileThatDoesNotFitIsRefusedNamingTheField) {
    struct Case {
        const char* text;
        const char* named;  // in the one log line
    };
    // A row with its own fault keeps the other fields valid, so the field named in the log can
    // only come from that fault. The last row holds a whole number too large for 32 bits, which
    // must be refused and not wrapped.
    const Case cases[] = {
        {"not json", "bank.json"},
        {"[1000, 2, 4, 7]", "an object"},
        {R"({"step":1000,"dailyInterest":2,"weekInterest":4})", "\"weekDays\" is missing"},
        {R"({"step":1000,"dailyInterest":2,"weekInterest":4,"weekDays":7,"bonus":1})", "\"bonus\""},
        {R"({"step":0,"dailyInterest":2,"weekInterest":4,"weekDays":7})", "\"step\""},
        {R"({"step":1000,"dailyInterest":2.5,"weekInterest":4,"weekDays":7})", "\"dailyInterest\""},
        {R"({"step":1000,"dailyInterest":2,"weekInterest":"4","weekDays":7})", "\"weekInterest\""},
        {R"({"step":1000,"dailyInterest":2,"weekInterest":4,"weekDays":99999999999})", "\"weekDays\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        test::LogCapture log;
        EXPECT_FALSE(parseBankTable(c.text, "bank.json"));
        // Stops here unless there is exactly one line, because lines[0] is read next.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("bank.json"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.named), std::string::npos) << log.lines[0];
    }
}

}  // namespace
}  // namespace ts::game
