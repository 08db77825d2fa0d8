#pragma once
#include <cstdint>
#include <vector>

struct DecisionContext;

// The amounts the buttons over the raise slider set: the minimum raise, half and three quarters of the
// pot, the pot and all in. A pot-sized raise is the standard one: the call, then the pot as it stands
// after the call; the fractions take that share of it. Only amounts the seat may raise to are offered,
// and one equal to the offer before it is left out, so no two buttons do the same.
class BetPresets {
public:
    enum class Kind { Min, HalfPot, ThreeQuarterPot, Pot, AllIn };
    static constexpr Kind KINDS[] = {Kind::Min, Kind::HalfPot, Kind::ThreeQuarterPot, Kind::Pot, Kind::AllIn};

    struct Preset {
        Kind kind;
        int64_t raiseTo;  // the street bet the raise ends at
    };

    // Ascending, for the seat whose turn it is; none when the seat may not raise.
    static std::vector<Preset> For(const DecisionContext& turn);
    // "Min", "½ Pot", "¾ Pot", "Pot", "All in".
    static const char* Label(Kind kind);
};
