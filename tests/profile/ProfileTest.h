#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Prefs.h"

// Every test gets its own empty store in a fresh temporary folder and sees the errors logged meanwhile.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "pocket-profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        ASSERT_TRUE(Prefs::Open(folder.string()));
        Log::SetEcho(false);
        Log::SetListener([this](Log::Level level, const std::string& line) {
            if (level == Log::Level::Error) errors.push_back(line);
        });
    }

    void TearDown() override {
        Log::SetListener({});
        Log::SetEcho(true);
        Prefs::Close();
        std::filesystem::remove_all(folder);
    }

    void ReopenStore() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(folder.string()));
    }

    std::filesystem::path folder;
    std::vector<std::string> errors;
};
