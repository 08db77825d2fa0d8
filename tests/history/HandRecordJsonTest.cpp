#include "history/HandRecordJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "HistoryHands.h"

namespace {

// Each case damages one member of a sound stored hand; the reason must name what is wrong.
struct Damage {
    const char* what;
    void (*apply)(nlohmann::json&);
    const char* reason;
};

const Damage DAMAGES[] = {
    {"a missing blind", [](nlohmann::json& j) { j.erase("bigBlind"); }, "bigBlind"},
    {"a stack as text", [](nlohmann::json& j) { j["seats"][0]["stack"] = "1000"; }, "stack"},
    {"a card that is not one", [](nlohmann::json& j) { j["board"][0] = "1x"; }, "board"},
    {"an action at no seat", [](nlohmann::json& j) { j["actions"][2]["seat"] = 9; }, "names no seat"},
    {"a winner at no seat", [](nlohmann::json& j) { j["pots"][0]["winners"][0][0] = -1; }, "winner"},
    {"an unknown action", [](nlohmann::json& j) { j["actions"][2]["act"] = "straddle"; }, "straddle"},
    {"a street past the river", [](nlohmann::json& j) { j["actions"][2]["street"] = 4; }, "street"},
    {"the button off the table", [](nlohmann::json& j) { j["button"] = 3; }, "button"},
    {"six board cards", [](nlohmann::json& j) { j["board"].push_back("4c"); }, "five"},
    {"no seats", [](nlohmann::json& j) { j["seats"] = nlohmann::json::array(); }, "no seats"},
};

TEST(HandRecordJsonTest, ADamagedHandIsRefusedWithItsReason) {
    const std::string sound = HandRecordJson::Write(HistoryHands::SidePotShowdown());
    std::string why;
    ASSERT_TRUE(HandRecordJson::Read(sound, why)) << why;
    for (const Damage& damage : DAMAGES) {
        SCOPED_TRACE(damage.what);
        nlohmann::json document = nlohmann::json::parse(sound);
        damage.apply(document);
        EXPECT_FALSE(HandRecordJson::Read(document.dump(), why));
        EXPECT_NE(why.find(damage.reason), std::string::npos) << why;
    }
    for (const char* text : {"", "not json", "[1, 2]", "{\"seats\": "}) {
        EXPECT_FALSE(HandRecordJson::Read(text, why)) << text;
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
