#include "history/HistoryExport.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include "HistoryHands.h"
#include "StoreTest.h"

namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class HistoryExportTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        for (const HandRecord& hand :
             {HistoryHands::SidePotShowdown(), HistoryHands::UncalledReraise(), HistoryHands::HeadsUpSplit()}) {
            Save(hand);
        }
    }
    std::string Expected(const std::string& name) const {
        return Read(fs::path(POCKET_HOLDEM_HISTORY_EXPECTED) / name);
    }
};

TEST_F(HistoryExportTest, ARangeBecomesOneFileOfEachFormat) {
    const std::string out = folder.Path() + "/hand-history";
    const HistoryExport::Result result = HistoryExport::Write(store, 2, 3, out);
    ASSERT_TRUE(result.written) << result.error;
    EXPECT_EQ(result.hands, 2);
    EXPECT_EQ(fs::path(result.textFile).filename(), "hands-2-3.txt");
    // The store numbers the hands 1 to 3; the expected files hold them under their made-up numbers.
    std::string second = Expected("uncalled_reraise.txt");
    std::string third = Expected("heads_up_split.txt");
    second.replace(second.find("#42"), 3, "#2");
    third.replace(third.find("#43"), 3, "#3");
    EXPECT_EQ(Read(result.textFile), second + "\n\n" + third);
    EXPECT_EQ(Read(result.phhFile), Expected("known_hands.phhs"));
    for (const auto& entry : fs::directory_iterator(out)) EXPECT_EQ(entry.path().extension() == ".partial", false);
}

TEST_F(HistoryExportTest, NothingIsWrittenWhenItCannotBe) {
    EXPECT_EQ(HistoryExport::Write(store, 7, 9, folder.Path()).error, "no hands to export");
    const std::string blocked = folder.Path() + "/a file";
    std::ofstream(blocked) << "in the way";
    const HistoryExport::Result result = HistoryExport::Write(store, 1, 3, blocked);
    EXPECT_FALSE(result.written);
    EXPECT_NE(result.error.find("cannot make the folder"), std::string::npos) << result.error;
    EXPECT_EQ(Read(blocked), "in the way");
}

}  // namespace
