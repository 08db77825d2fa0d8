#include "cards/HandEvaluator.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int RANKS = 13;  // rank r is the value r + 2
constexpr int SUITS = 4;
constexpr int ACE_RANK = RANKS - 1;
constexpr int BEST = HandEvaluator::BEST_SIZE;

int HighBit(uint32_t mask) { return 31 - __builtin_clz(mask); }
int LowBit(uint32_t mask) { return __builtin_ctz(mask); }
uint32_t Without(uint32_t mask, int bit) { return mask & ~(1u << bit); }
int BitCount(uint32_t mask) {
    int count = 0;
    for (; mask; mask &= mask - 1) ++count;
    return count;
}
uint32_t KeepHighest(uint32_t mask, int keep) {
    for (int count = BitCount(mask); count > keep; --count) mask &= mask - 1;
    return mask;
}

// The top rank of the highest run of five ranks in a rank mask, the ace also counting below the 2
// (the five-high straight has rank 3, the five, on top); -1 when there is none.
int StraightTop(uint32_t ranks) {
    uint32_t m = (ranks << 1) | (ranks >> ACE_RANK);  // bit 0 stands for the low ace
    uint32_t tops = m & (m << 1) & (m << 2) & (m << 3) & (m << 4);
    return tops ? HighBit(tops) - 1 : -1;
}
// The rank of a place of the straight topped by `top`, lowest first: the five-high one starts with the ace.
int StraightRank(int top, int place) {
    int rank = top - 4 + place;
    return rank < 0 ? ACE_RANK : rank;
}

// How a place picks its card among the suits its rank holds.
enum Pick : uint8_t { HIGHEST, SECOND, THIRD, FOURTH, LOWEST };

// One way of laying out the best five (see the header for the orders).
struct Layout {
    int category;
    Pick picks[BEST];
};
enum LayoutId : uint32_t { HIGH, PAIR, TWO_PAIRS, THREE, STRAIGHT, FULL_HOUSE, FOUR_KICKER_BELOW, FOUR_KICKER_ABOVE };
constexpr Layout LAYOUTS[] = {
    {HandEvaluator::HIGH_CARD, {LOWEST, LOWEST, LOWEST, LOWEST, LOWEST}},
    {HandEvaluator::PAIR, {LOWEST, LOWEST, LOWEST, SECOND, HIGHEST}},
    {HandEvaluator::TWO_PAIRS, {HIGHEST, SECOND, HIGHEST, HIGHEST, SECOND}},
    {HandEvaluator::THREE_OF_A_KIND, {LOWEST, LOWEST, HIGHEST, SECOND, THIRD}},
    {HandEvaluator::STRAIGHT, {LOWEST, LOWEST, LOWEST, LOWEST, LOWEST}},
    {HandEvaluator::FULL_HOUSE, {SECOND, HIGHEST, HIGHEST, SECOND, THIRD}},
    // The four in suit order when the kicker is below them; above them, the lowest suit goes last.
    {HandEvaluator::FOUR_OF_A_KIND, {HIGHEST, FOURTH, THIRD, SECOND, HIGHEST}},
    {HandEvaluator::FOUR_OF_A_KIND, {HIGHEST, THIRD, SECOND, HIGHEST, FOURTH}},
};
static_assert(std::size(LAYOUTS) == 8);

int PickSuit(Pick pick, uint32_t suits) {
    if (pick == LOWEST) return LowBit(suits);
    for (int k = 0; k < int(pick) && (suits & (suits - 1)); ++k) suits = Without(suits, HighBit(suits));
    return HighBit(suits);
}

uint32_t Outcome(LayoutId layout, const int (&ranks)[BEST]) {
    uint32_t outcome = layout | uint32_t(LAYOUTS[layout].category) << 24;
    for (int i = 0; i < BEST; ++i) outcome |= uint32_t(ranks[i]) << (3 + 4 * i);
    return outcome;
}

// Ascending ranks of a mask into ranks[from...].
void PutAscending(uint32_t mask, int (&ranks)[BEST], int from) {
    for (int i = from; mask; ++i, mask &= mask - 1) ranks[i] = LowBit(mask);
}

// The ranking rules on the number of cards of each rank, for hands without a flush.
uint32_t OutcomeOfCounts(const int (&counts)[RANKS]) {
    uint32_t atLeast[SUITS + 1] = {};  // ranks holding at least k cards
    for (int rank = 0; rank < RANKS; ++rank)
        for (int k = 1; k <= counts[rank]; ++k) atLeast[k] |= 1u << rank;
    uint32_t any = atLeast[1];
    if (atLeast[4]) {
        int four = HighBit(atLeast[4]);
        int kicker = HighBit(Without(any, four));
        return Outcome(kicker > four ? FOUR_KICKER_ABOVE : FOUR_KICKER_BELOW, {kicker, four, four, four, four});
    }
    if (atLeast[3]) {
        int three = HighBit(atLeast[3]);
        if (uint32_t pairs = Without(atLeast[2], three)) {
            int pair = HighBit(pairs);
            return Outcome(FULL_HOUSE, {pair, pair, three, three, three});
        }
    }
    if (int top = StraightTop(any); top >= 0) {
        int ranks[BEST];
        for (int i = 0; i < BEST; ++i) ranks[i] = StraightRank(top, i);
        return Outcome(STRAIGHT, ranks);
    }
    if (atLeast[3]) {
        int three = HighBit(atLeast[3]);
        int ranks[BEST] = {0, 0, three, three, three};
        PutAscending(KeepHighest(Without(any, three), 2), ranks, 0);
        return Outcome(THREE, ranks);
    }
    if (BitCount(atLeast[2]) >= 2) {
        int high = HighBit(atLeast[2]);
        int low = HighBit(Without(atLeast[2], high));
        int kicker = HighBit(Without(Without(any, high), low));
        return Outcome(TWO_PAIRS, {kicker, low, low, high, high});
    }
    if (atLeast[2]) {
        int pair = HighBit(atLeast[2]);
        int ranks[BEST] = {0, 0, 0, pair, pair};
        PutAscending(KeepHighest(Without(any, pair), 3), ranks, 0);
        return Outcome(PAIR, ranks);
    }
    int ranks[BEST];
    PutAscending(KeepHighest(any, BEST), ranks, 0);
    return Outcome(HIGH, ranks);
}

uint64_t PackCounts(const int (&counts)[RANKS]) {
    uint64_t key = 0;
    for (int rank = 0; rank < RANKS; ++rank) key |= uint64_t(counts[rank]) << (4 * rank);
    return key;
}

// Every way `cards` cards fall on the ranks (at most four per rank), with its outcome.
void CollectOutcomes(int cards, int (&counts)[RANKS], int rank, std::vector<std::pair<uint64_t, uint32_t>>& found) {
    if (rank == RANKS) {
        if (cards == 0) found.emplace_back(PackCounts(counts), OutcomeOfCounts(counts));
        return;
    }
    for (int count = 0; count <= std::min(SUITS, cards); ++count) {
        counts[rank] = count;
        CollectOutcomes(cards - count, counts, rank + 1, found);
    }
    counts[rank] = 0;
}

// Fills a table through a perfect hash: a key's multiplicative hash picks its bucket (the top bits) and
// its slot (bits from 32 up); each bucket's displacement, searched here, moves all its keys' slots onto
// free ones. Buckets are placed largest first, while the table is still empty. False when some bucket
// finds no displacement: the multiplier does not spread these keys well enough.
template <class Table>
bool PlaceOutcomes(Table& table, const std::vector<std::pair<uint64_t, uint32_t>>& entries) {
    constexpr int bucketShift = 64 - Table::BUCKET_BITS;
    constexpr uint32_t slotMask = (1u << Table::SLOT_COUNT_BITS) - 1;
    std::vector<std::vector<uint64_t>> buckets(size_t(1) << Table::BUCKET_BITS);
    for (const auto& entry : entries) buckets[(entry.first * table.multiplier) >> bucketShift].push_back(entry.first);
    std::vector<size_t> order(buckets.size());
    for (size_t b = 0; b < order.size(); ++b) order[b] = b;
    std::stable_sort(order.begin(), order.end(), [&](size_t x, size_t y) { return buckets[x].size() > buckets[y].size(); });

    std::vector<bool> taken(slotMask + 1, false);
    std::vector<uint32_t> slots;
    auto fits = [&](const std::vector<uint64_t>& keys, uint32_t displacement) {
        slots.clear();
        for (uint64_t key : keys) {
            uint32_t slot = (uint32_t((key * table.multiplier) >> 32) ^ displacement) & slotMask;
            if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) return false;
            slots.push_back(slot);
        }
        return true;
    };
    for (size_t b : order) {
        if (buckets[b].empty()) break;
        uint32_t displacement = 0;
        while (displacement <= slotMask && !fits(buckets[b], displacement)) ++displacement;
        if (displacement > slotMask) return false;
        table.displacement[b] = uint16_t(displacement);
        for (uint32_t slot : slots) taken[slot] = true;
    }
    for (const auto& entry : entries) {
        uint64_t hash = entry.first * table.multiplier;
        uint32_t slot = (uint32_t(hash >> 32) ^ table.displacement[hash >> bucketShift]) & slotMask;
        table.outcome[slot] = entry.second;
    }
    return true;
}

template <class Table>
void FillOutcomes(Table& table, int cards) {
    std::vector<std::pair<uint64_t, uint32_t>> entries;
    int counts[RANKS] = {};
    CollectOutcomes(cards, counts, 0, entries);
    // Odd multipliers from the golden ratio on; the first has always served, the loop only guards a
    // change of the key layout.
    for (table.multiplier = 0x9E3779B97F4A7C15u; !PlaceOutcomes(table, entries); table.multiplier += 0x2545F4914F6CDD1Eu) {}
}

// Flushes are rare: the flush suit's ranks, a straight among them, else the five highest.
int FlushRanks(uint64_t cards, int suit, int (&ranks)[BEST]) {
    uint32_t inSuit = 0;
    for (int rank = 0; rank < RANKS; ++rank)
        if ((cards >> (4 * rank + suit)) & 1) inSuit |= 1u << rank;
    if (int top = StraightTop(inSuit); top >= 0) {
        for (int i = 0; i < BEST; ++i) ranks[i] = StraightRank(top, i);
        return top == ACE_RANK ? HandEvaluator::ROYAL_FLUSH : HandEvaluator::STRAIGHT_FLUSH;
    }
    PutAscending(KeepHighest(inSuit, BEST), ranks, 0);
    return HandEvaluator::FLUSH;
}

}  // namespace

const HandEvaluator::Tables* HandEvaluator::BuildTables() {
    auto* tables = new Tables();
    for (int bit = 0; bit < CARD_BITS; ++bit)
        tables->cardWord[bit] = uint64_t(1) << bit | uint64_t(1) << (CARD_BITS + 3 * (bit % SUITS));
    for (int layout = 0; layout < LAYOUT_COUNT; ++layout)
        for (int place = 0; place < BEST_SIZE; ++place)
            for (uint32_t suits = 1; suits < 16; ++suits)
                tables->pick[layout][place][suits] = uint8_t(PickSuit(LAYOUTS[layout].picks[place], suits));
    FillOutcomes(tables->five, 5);
    FillOutcomes(tables->six, 6);
    FillOutcomes(tables->seven, 7);
    return tables;
}

void HandEvaluator::Prepare() { GetTables(); }

int HandEvaluator::EvaluateFlush(uint64_t cards, int suit, const uint8_t* at, Best& best) {
    int ranks[BEST_SIZE];
    int category = FlushRanks(cards, suit, ranks);
    for (int i = 0; i < BEST_SIZE; ++i) best[i] = at[4 * ranks[i] + suit];
    return category;
}

bool HandEvaluator::IsValidHand(std::span<const Card> cards) {
    if (cards.size() > size_t(MAX_CARDS)) return false;
    uint64_t seen = 0;
    for (const Card& card : cards) {
        if (card.value < 2 || card.value > 14 || card.suit < 1 || card.suit > SUITS) return false;
        uint64_t bit = uint64_t(1) << (4 * (card.value - 2) + card.suit - 1);
        if (seen & bit) return false;
        seen |= bit;
    }
    return true;
}
