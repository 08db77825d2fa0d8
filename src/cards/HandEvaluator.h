#pragma once
#include <array>
#include <cassert>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

// The hand ranking core: five to seven cards in, the hand category and the positions of the best five
// out. It allocates nothing per call: besides the few evaluations of a street it is meant to carry
// hand-strength hints and equity runs over many thousands of deals.
//
// The best five come in the order the seat hand compares them, least significant first:
//   high card, flush    the five highest, ascending
//   pair                third, second, first kicker, then the pair (lower suit, higher suit)
//   two pairs           kicker, lower pair (lower suit, higher suit), higher pair (higher suit, lower suit)
//   three of a kind     second kicker, first kicker, then the three (descending suit)
//   straight            ascending; the five-high straight as ace, 2, 3, 4, 5
//   full house          the pair (lower suit, higher suit), then the three (descending suit)
//   four of a kind      the kicker (the highest card outside the four), then the four in suit order,
//                       except that the lowest suit goes last when the kicker is above the four
//   straight flush      ascending, the five-high one as ace, 2, 3, 4, 5; the royal flush is 10 to ace
// Where a rank holds more cards than a group needs, the group takes that rank's highest suits (a full
// house's pair out of a second three); a straight card takes its rank's lowest suit; the kicker of two
// pairs and of four of a kind, which may come out of a group, takes its rank's highest suit. Suits only
// decide which dealt records the winner highlight lights; strength never depends on them.
class HandEvaluator {
public:
    static constexpr int NONE = 0;
    static constexpr int HIGH_CARD = 1;
    static constexpr int PAIR = 2;
    static constexpr int TWO_PAIRS = 3;
    static constexpr int THREE_OF_A_KIND = 4;
    static constexpr int STRAIGHT = 5;
    static constexpr int FLUSH = 6;
    static constexpr int FULL_HOUSE = 7;
    static constexpr int FOUR_OF_A_KIND = 8;
    static constexpr int STRAIGHT_FLUSH = 9;
    static constexpr int ROYAL_FLUSH = 10;

    static constexpr int MIN_CARDS = 5;
    static constexpr int MAX_CARDS = 7;
    static constexpr int BEST_SIZE = 5;

    // value 2 to 14 (ace 14), suit 1 to 4
    struct Card {
        uint8_t value = 0;
        uint8_t suit = 0;
    };
    static_assert(sizeof(Card) == 2 && std::endian::native == std::endian::little,
                  "the core reads four cards as one little-endian number");

    // Indices into the evaluated cards.
    using Best = std::array<uint8_t, BEST_SIZE>;

    // The category; `best` receives the best five, unless there are fewer than five cards: then the
    // category is NONE and `best` is left alone. The cards must pass IsValidHand.
    static int Evaluate(std::span<const Card> cards, Best& best);

    // At most seven cards, every one a real card (value 2 to 14, suit 1 to 4), no card twice.
    static bool IsValidHand(std::span<const Card> cards);

    // Builds the tables if they are not built yet (about 16 ms); otherwise the first evaluation does.
    static void Prepare();

private:
    // How the core works, and why it is written out here: every card adds one precomputed word to a
    // 64-bit sum, which then holds the cards as a mask of 4 bits per rank, one per suit (bit 4 * rank +
    // suit, rank 0 being the 2), and a 3-bit counter per suit above it. Without a flush (97 % of
    // seven-card hands) the outcome depends only on how many cards each rank holds; those counts,
    // packed 4 bits per rank, are looked up through a perfect hash in a table built once from the
    // ranking rules. An outcome gives the category, the rank of each place of the best five and how
    // each place picks its suit. No branch depends on the category, so a stream of unrelated hands
    // keeps the processor's pipeline full, and the whole path is inline because a call costs as much as
    // a third of an evaluation.
    static constexpr int RANKS = 13;
    static constexpr int SUITS = 4;
    static constexpr int CARD_BITS = RANKS * SUITS;
    static constexpr uint64_t CARD_MASK = (uint64_t(1) << CARD_BITS) - 1;
    static constexpr uint32_t COUNTER_TOP_BITS = 0x924;  // bit 2 of each suit's 3-bit counter
    static constexpr int LAYOUT_COUNT = 8;

    // One table per number of cards, so that each stays small enough for the processor's caches.
    template <int SLOT_BITS>
    struct OutcomeTable {
        static constexpr int SLOT_COUNT_BITS = SLOT_BITS;
        static constexpr int BUCKET_BITS = SLOT_BITS - 3;
        uint64_t multiplier = 0;
        uint16_t displacement[1 << BUCKET_BITS] = {};
        // layout in bits 0-2, the rank of place i in bits 3 + 4i to 6 + 4i, the category from bit 24
        uint32_t outcome[1 << SLOT_BITS] = {};

        uint32_t Lookup(uint64_t rankCounts) const {
            uint64_t hash = rankCounts * multiplier;
            uint32_t slot = uint32_t(hash >> 32) ^ displacement[hash >> (64 - BUCKET_BITS)];
            return outcome[slot & ((1u << SLOT_BITS) - 1)];
        }
    };

    struct Tables {
        uint64_t cardWord[CARD_BITS] = {};
        // The suit a place takes, by layout, place and the suits its rank holds.
        uint8_t pick[LAYOUT_COUNT][BEST_SIZE][16] = {};
        OutcomeTable<13> five;
        OutcomeTable<15> six;
        OutcomeTable<16> seven;

        template <int COUNT>
        const auto& ForCount() const {
            if constexpr (COUNT == 5) return five;
            else if constexpr (COUNT == 6) return six;
            else return seven;
        }
    };

    static const Tables& GetTables() {
        static const Tables* const tables = BuildTables();  // kept for the whole run
        return *tables;
    }
    static const Tables* BuildTables();

    template <int COUNT>
    static int EvaluateCount(const Card* cards, Best& best);
    static int EvaluateFlush(uint64_t cards, int suit, const uint8_t* at, Best& best);

    // Four cards read as one number, each card's value in its low byte and suit in its high one: each
    // 16 bits become the card's bit, 4 * (value - 2) + suit - 1.
    static uint64_t CardBits(uint64_t four) {
        constexpr uint64_t LOW_BYTES = 0x00FF00FF00FF00FFu;
        return ((four & LOW_BYTES) << 2) + ((four >> 8) & LOW_BYTES) - 0x0009000900090009u;
    }
    // The number of cards of each rank, 4 bits per rank, from the card mask.
    static uint64_t RankCounts(uint64_t cards) {
        uint64_t pairs = cards - ((cards >> 1) & 0x5555555555555555u);
        return (pairs & 0x3333333333333333u) + ((pairs >> 2) & 0x3333333333333333u);
    }
};

template <int COUNT>
inline int HandEvaluator::EvaluateCount(const Card* cards, Best& best) {
    const Tables& tables = GetTables();
    // The cards' bits, 16 bits each, worked out four cards at a time (the first four, then the last
    // four): one load for four cards spares the load units, the busiest part of this path.
    uint64_t first, last;
    std::memcpy(&first, cards, 8);
    std::memcpy(&last, cards + COUNT - 4, 8);
    first = CardBits(first);
    last = CardBits(last);
    uint64_t sum = 0;
    uint8_t at[CARD_BITS];  // the position of each card by its bit; read only where a card is
    for (int i = 0; i < COUNT; ++i) {
        unsigned bit = uint16_t(i < 4 ? first >> (16 * i) : last >> (16 * (i - COUNT + 4)));
        sum += tables.cardWord[bit];
        at[bit] = uint8_t(i);
    }
    uint64_t mask = sum & CARD_MASK;
    uint32_t counters = uint32_t(sum >> CARD_BITS);
    // A suit counter holds 5 or more when its top bit is set together with one of the two below it.
    if (uint32_t flush = counters & ((counters << 1) | (counters << 2)) & COUNTER_TOP_BITS) [[unlikely]]
        return EvaluateFlush(mask, __builtin_ctz(flush) / 3, at, best);

    uint32_t outcome = tables.ForCount<COUNT>().Lookup(RankCounts(mask));
    const uint8_t(*pick)[16] = tables.pick[outcome & 7u];
    for (int i = 0; i < BEST_SIZE; ++i) {
        unsigned rankBit = (outcome >> (4 * i + 1)) & 0x3Cu;  // 4 * rank
        best[i] = at[rankBit + pick[i][(mask >> rankBit) & 15u]];
    }
    return int(outcome >> 24);
}

inline int HandEvaluator::Evaluate(std::span<const Card> cards, Best& best) {
    assert(IsValidHand(cards));
    switch (cards.size()) {
    case 5: return EvaluateCount<5>(cards.data(), best);
    case 6: return EvaluateCount<6>(cards.data(), best);
    case 7: return EvaluateCount<7>(cards.data(), best);
    default: return NONE;
    }
}
