#pragma once
#include <gtest/gtest.h>
#include "history/HandStore.h"
#include "platform/Prefs.h"
#include "support/TestEngine.h"

// A fresh profile store in a temporary folder, and a hand history opened on its file.
class StoreTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Prefs::Open(folder.Path()));
        file = Prefs::StoreFile();
        std::string why;
        ASSERT_TRUE(store.Open(file, why)) << why;
    }
    void TearDown() override {
        store.Close();
        Prefs::Close();
    }
    int64_t Save(const HandRecord& hand) {
        std::string why;
        const int64_t number = store.Save(hand, why);
        EXPECT_GT(number, 0) << why;
        return number;
    }

    TempFolder folder;
    std::string file;
    HandStore store;
};
