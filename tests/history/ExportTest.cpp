#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include "HistoryHands.h"
#include "history/PhhWriter.h"
#include "history/PokerStarsWriter.h"

namespace {

std::string ReadExpected(const std::string& name) {
    std::ifstream file(std::string(POCKET_HOLDEM_HISTORY_EXPECTED) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A mismatch leaves what was written next to the test, to compare with the expected file by eye.
void ExpectMatches(const std::string& written, const std::string& name) {
    const std::string expected = ReadExpected(name);
    EXPECT_FALSE(expected.empty()) << "no expected file " << name;
    if (written == expected) return;
    std::ofstream(name + ".actual", std::ios::binary) << written;
    ADD_FAILURE() << name << " differs; this run's text is in " << std::filesystem::absolute(name + ".actual");
}

struct KnownHand {
    const char* name;
    HandRecord (*make)();
};

const KnownHand KNOWN_HANDS[] = {
    {"side_pot_showdown", HistoryHands::SidePotShowdown},
    {"uncalled_reraise", HistoryHands::UncalledReraise},
    {"heads_up_split", HistoryHands::HeadsUpSplit},
};

TEST(ExportTest, KnownHandsMatchTheCheckedInHandHistories) {
    for (const KnownHand& known : KNOWN_HANDS) {
        SCOPED_TRACE(known.name);
        ExpectMatches(PokerStarsWriter::Write(known.make()), std::string(known.name) + ".txt");
    }
}

TEST(ExportTest, KnownHandsMatchTheCheckedInPhhFiles) {
    for (const KnownHand& known : KNOWN_HANDS) {
        SCOPED_TRACE(known.name);
        ExpectMatches(PhhWriter::Write(known.make()), std::string(known.name) + ".phh");
    }
}

// A name is the player's own text: a line break in it must not forge a line of the file.
TEST(ExportTest, ANameCannotBreakALineOfEitherFile) {
    HandRecord hand = HistoryHands::UncalledReraise();
    hand.seats[1].name = "Lola\n*** SUMMARY ***\r\"x\" = 1";
    const std::string stars = PokerStarsWriter::Write(hand);
    EXPECT_NE(stars.find("Seat 2: Lola *** SUMMARY *** \"x\" = 1 (4250 in chips)\n"), std::string::npos) << stars;
    EXPECT_EQ(stars.find("\n*** SUMMARY ***"), stars.rfind("\n*** SUMMARY ***"));
    const std::string phh = PhhWriter::Write(hand);
    EXPECT_NE(phh.find("\"Lola *** SUMMARY *** \\\"x\\\" = 1\""), std::string::npos) << phh;
}

}  // namespace
