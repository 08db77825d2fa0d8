#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Prefs.h"
#include "support/TestEngine.h"

// Every test gets its own empty store in a fresh temporary folder and sees the errors logged meanwhile.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Prefs::Open(folder.Path()));
        Log::SetEcho(false);
    }

    void TearDown() override {
        Log::SetEcho(true);
        Prefs::Close();
    }

    void ReopenStore() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(folder.Path()));
    }

    TempFolder folder;
    LogCapture log;
    std::vector<std::string>& errors = log.Errors();
};
