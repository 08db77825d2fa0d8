// How fast seven-card hands are ranked: the core on its own, and CheckPoker with the card records and
// lists the seat hand passes it. Hands are dealt in advance at random, many more than the caches hold
// outcomes for, so the figures are those of a stream of unrelated hands, as an equity run would see.
#include <benchmark/benchmark.h>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>
#include "cards/CardType.h"
#include "cards/HandEvaluator.h"
#include "cards/PokerRule2.h"

namespace {

constexpr int HANDS = 1 << 16;
constexpr int SEVEN = HandEvaluator::MAX_CARDS;

// HANDS hands of seven different cards, each as deck indices 0 to 51.
std::vector<std::array<int, SEVEN>> DealHands() {
    std::mt19937 random(20261223);
    std::vector<std::array<int, SEVEN>> hands(HANDS);
    std::array<int, 52> deck;
    for (int i = 0; i < 52; ++i) deck[i] = i;
    for (auto& hand : hands) {
        for (int i = 0; i < SEVEN; ++i) {
            std::uniform_int_distribution<int> pick(i, 51);
            std::swap(deck[i], deck[pick(random)]);
            hand[i] = deck[i];
        }
    }
    return hands;
}

void BM_EvaluatorCore(benchmark::State& state) {
    std::vector<std::array<HandEvaluator::Card, SEVEN>> hands;
    for (const auto& dealt : DealHands()) {
        std::array<HandEvaluator::Card, SEVEN> hand;
        for (int i = 0; i < SEVEN; ++i) hand[i] = {uint8_t(2 + dealt[i] / 4), uint8_t(1 + dealt[i] % 4)};
        hands.push_back(hand);
    }
    HandEvaluator::Prepare();
    HandEvaluator::Best best;
    size_t next = 0;
    for (auto _ : state) {
        int category = HandEvaluator::Evaluate(hands[next], best);
        benchmark::DoNotOptimize(category);
        // The best five are stored as a caller reads them. Handing the array itself to DoNotOptimize
        // made the compiler copy it through one load across five byte stores, a stall no caller meets.
        benchmark::DoNotOptimize(best.data());
        benchmark::ClobberMemory();
        next = (next + 1) % HANDS;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluatorCore);

void BM_CheckPoker(benchmark::State& state) {
    std::vector<CardRef> deck;
    for (int i = 0; i < 52; ++i) {
        auto card = std::make_shared<CardType>();
        card->Init(2 + i / 4, 1 + i % 4, std::to_string(2 + i / 4) + "_" + std::to_string(1 + i % 4));
        deck.push_back(std::move(card));
    }
    std::vector<std::vector<CardRef>> hands;
    for (const auto& dealt : DealHands()) {
        std::vector<CardRef> hand;
        for (int index : dealt) hand.push_back(deck[index]);
        hands.push_back(std::move(hand));
    }
    HandEvaluator::Prepare();
    // The seat hand keeps its best-five list from street to street, so it has room after the first.
    std::vector<CardRef> poker;
    size_t next = 0;
    for (auto _ : state) {
        int category = PokerRule2::CheckPoker(hands[next], poker);
        benchmark::DoNotOptimize(category);
        benchmark::DoNotOptimize(poker.data());
        next = (next + 1) % HANDS;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CheckPoker);

}  // namespace

BENCHMARK_MAIN();
