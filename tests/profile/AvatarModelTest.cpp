#include "profile/AvatarModel.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "ProfileTest.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "profile/UserProfile.h"

namespace {

namespace fs = std::filesystem;

// A valid 1x1 PNG: the test's own asset folder, independent of the generated art.
constexpr unsigned char TINY_PNG[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff,
    0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

const std::set<std::string> BOT_NAMES = {"Ann", "Bob", "Cid", "Dee"};

class AvatarModelTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        previousRoot = Resources::Root();
        const fs::path assets = fs::path(folder.Path()) / "assets";
        for (const std::string& name : BOT_NAMES) WritePicture(assets / "Sprites/Avatars" / (name + ".png"));
        WritePicture(assets / "Sprites/PlayerAvatars/0.png");
        WritePicture(assets / "Sprites/PlayerAvatars/3.png");
        WritePicture(assets / "Sprites/UI/placeholder.png");
        Resources::SetRoot(assets.string());
        Random::Seed(7);
        AvatarModel::LoadAvatars();
    }

    void TearDown() override {
        Resources::SetRoot(previousRoot);
        ProfileTest::TearDown();
    }

    static void WritePicture(const fs::path& file) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(TINY_PNG), sizeof TINY_PNG);
    }

    static std::pair<PictureRef, std::string> Draw() {
        PictureRef avatar;
        std::string name;
        AvatarModel::GetAvatar(avatar, name);
        return {avatar, name};
    }

    // Draws every picture left, checking that each shows its own name and none comes twice.
    static std::set<std::string> DrawAll() {
        std::set<PictureRef> pictures;
        std::set<std::string> names;
        for (size_t i = 0; i < BOT_NAMES.size(); ++i) {
            const auto [avatar, name] = Draw();
            if (!avatar || name == AvatarModel::DEFAULT_BOT_NAME) break;
            EXPECT_EQ(name, avatar->Name());
            EXPECT_TRUE(pictures.insert(avatar).second) << name << " was handed out twice";
            names.insert(name);
        }
        return names;
    }

    std::string previousRoot;
};

TEST_F(AvatarModelTest, EveryBotGetsItsOwnPictureUntilThePoolIsEmpty) {
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
        Random::Seed(seed);
        AvatarModel::LoadAvatars();
        EXPECT_EQ(DrawAll(), BOT_NAMES) << "seed " << seed;

        errors.clear();
        const auto [avatar, name] = Draw();
        EXPECT_EQ(name, "Bot");
        ASSERT_NE(avatar, nullptr);
        EXPECT_EQ(avatar, Resources::Load("Sprites/UI/placeholder"));
        EXPECT_EQ(errors.size(), 1u);
    }
}

TEST_F(AvatarModelTest, DrawIsRandom) {
    std::set<std::string> firstNames;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        Random::Seed(seed);
        AvatarModel::LoadAvatars();
        firstNames.insert(Draw().second);
    }
    EXPECT_EQ(firstNames, BOT_NAMES);
}

TEST_F(AvatarModelTest, GivenBackPictureCanBeDrawnAgain) {
    const auto [kept, keptName] = Draw();
    DrawAll();

    AvatarModel::AddAvatar(kept);

    EXPECT_EQ(Draw(), std::make_pair(kept, keptName));
    EXPECT_EQ(Draw().second, "Bot");
}

TEST_F(AvatarModelTest, PoolRefusesWhatWouldLetTwoBotsShareAPicture) {
    const PictureRef kept = Draw().first;
    DrawAll();
    const PictureRef placeholder = Draw().first;
    errors.clear();

    AvatarModel::AddAvatar(kept);
    AvatarModel::AddAvatar(kept);
    AvatarModel::AddAvatar(placeholder);
    AvatarModel::AddAvatar(nullptr);

    EXPECT_EQ(errors.size(), 3u);
    EXPECT_EQ(Draw().first, kept);
    EXPECT_EQ(Draw().second, "Bot");
}

TEST_F(AvatarModelTest, LoadAvatarsRefillsThePool) {
    Draw();
    Draw();

    AvatarModel::LoadAvatars();

    EXPECT_EQ(DrawAll(), BOT_NAMES);
}

TEST_F(AvatarModelTest, TooFewBotPicturesAreReported) {
    errors.clear();
    AvatarModel::LoadAvatars();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("only 4 bot pictures"), std::string::npos) << errors[0];
}

TEST_F(AvatarModelTest, PlayerPictureFollowsTheStoredIdAndName) {
    PictureRef avatar;
    std::string name;
    UserProfile::CheckOldData();

    AvatarModel::GetPlayerAvatar(avatar, name);
    EXPECT_EQ(avatar, Resources::Load("Sprites/PlayerAvatars/0"));
    EXPECT_EQ(name, "Player");

    UserProfile::SetAvatarId(3);
    UserProfile::SetName("Zoe");
    AvatarModel::GetPlayerAvatar(avatar, name);
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->Name(), "3");
    EXPECT_EQ(name, "Zoe");
}

TEST_F(AvatarModelTest, MissingPlayerPictureIsNone) {
    for (int32_t id : {9, -1}) {
        UserProfile::SetAvatarId(id);
        UserProfile::SetName("Zoe");
        PictureRef avatar = Resources::Load("Sprites/PlayerAvatars/0");
        std::string name;

        AvatarModel::GetPlayerAvatar(avatar, name);

        EXPECT_EQ(avatar, nullptr) << id;
        EXPECT_EQ(name, "Zoe");
    }
}

}  // namespace
