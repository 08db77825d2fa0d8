#pragma once
#include <cstdint>
#include <set>
#include <string>

// The entries of one shop the player owns, stored as their ids ("0,3,5") under the shop's own key.
// What is bought with coins or unlocked by a video is owned for good; the entry a player starts with
// is owned from the start. Nothing is cached: every question reads the store.
class OwnedItems {
public:
    static constexpr const char* AVATARS_KEY = "OwnedAvatars";
    static constexpr const char* DEALERS_KEY = "OwnedDealers";

    OwnedItems(std::string key, int32_t starterId) : key_(std::move(key)), starterId_(starterId) {}

    bool Has(int32_t id) const;
    // Records `id` as owned; already owned, nothing is written.
    void Add(int32_t id) const;

private:
    // Ids that cannot be read are skipped (logged): the rest of the list still counts.
    std::set<int32_t> Read() const;

    std::string key_;
    int32_t starterId_;
};
