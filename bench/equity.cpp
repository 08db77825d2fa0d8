// How long the equity engine takes for the spots the hint and the bots meet most: a strong hand
// preflop against one and against five random hands, to within half a percent, and every deal of a
// heads-up flop.
#include <benchmark/benchmark.h>
#include "cards/Equity.h"
#include "cards/HandStrength.h"

namespace {

constexpr double HALF_A_PERCENT = 0.005;

Equity::Spot AceKingSuited(int opponents) {
    Equity::Spot spot;
    spot.hole = {HandStrength::Index(14, 1), HandStrength::Index(13, 1)};
    spot.unknownOpponents = opponents;
    return spot;
}

void Estimate(benchmark::State& state, const Equity::Spot& spot, double precision) {
    Equity equity(20261224);
    int64_t deals = 0;
    for (auto _ : state) {
        const Equity::Odds odds = equity.Of(spot, precision);
        benchmark::DoNotOptimize(odds.shares);
        deals += odds.deals;
    }
    state.counters["deals"] = benchmark::Counter(double(deals) / double(state.iterations()));
}

void BM_EquityAceKingSuitedAgainstOne(benchmark::State& state) { Estimate(state, AceKingSuited(1), HALF_A_PERCENT); }
BENCHMARK(BM_EquityAceKingSuitedAgainstOne)->Unit(benchmark::kMillisecond);

void BM_EquityAceKingSuitedAgainstFive(benchmark::State& state) { Estimate(state, AceKingSuited(5), HALF_A_PERCENT); }
BENCHMARK(BM_EquityAceKingSuitedAgainstFive)->Unit(benchmark::kMillisecond);

void BM_EquityExactHeadsUpFlop(benchmark::State& state) {
    Equity::Spot spot = AceKingSuited(1);
    spot.board = {HandStrength::Index(12, 1), HandStrength::Index(7, 2), HandStrength::Index(2, 3)};
    spot.boardSize = 3;
    Estimate(state, spot, 0);
}
BENCHMARK(BM_EquityExactHeadsUpFlop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
