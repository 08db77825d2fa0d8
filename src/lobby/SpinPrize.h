#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The prize of one spin of the lucky wheel: the coin sector's amount times the multiplier sector's
// factor. It is decided and stored before the wheels start turning and stays stored until it is
// paid, so a game killed while the wheels turn pays it on the next start, and only once.
struct SpinPrize {
    static constexpr const char* PENDING_KEY = "PendingSpinPrize";

    int64_t coins = 0;
    int64_t factor = 0;

    // The payout; a product beyond the largest balance stops there.
    int64_t Total() const;
    // As the dialog shows it: "500 × 5 = 2,500".
    std::string Text() const;

    void Store() const;
    // The stored prize not yet paid; none when there is none or its record cannot be read (logged).
    static std::optional<SpinPrize> Pending();
    static void Clear();
};
