#include "profile/GameSpeed.h"
#include <iterator>
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace {
struct Pace {
    const char* name;
    int thinkFromTenths;  // a bot's think time is drawn from these tenths of a second, both included
    int thinkToTenths;
    float waitScale;
};
// By speed, in the order of GameSpeed::Speed.
constexpr Pace PACES[] = {
    {"Normal", 20, 24, 1.0f},
    {"Fast", 8, 10, 0.5f},
    {"Turbo", 3, 3, 0.25f},
};
static_assert(std::size(PACES) == std::size(GameSpeed::SPEEDS));

const Pace& PaceOf(GameSpeed::Speed speed) { return PACES[int(speed)]; }
}  // namespace

GameSpeed::Speed GameSpeed::Get() {
    const int stored = Prefs::GetInt(GAME_SPEED_KEY);
    return stored > 0 && stored < int(std::size(SPEEDS)) ? SPEEDS[stored] : Speed::Normal;
}

void GameSpeed::Set(Speed speed) { Prefs::SetInt(GAME_SPEED_KEY, int(speed)); }

const char* GameSpeed::Name(Speed speed) { return PaceOf(speed).name; }

float GameSpeed::BotThinkSeconds(Speed speed) {
    const Pace& pace = PaceOf(speed);
    return float(Random::Range(pace.thinkFromTenths, pace.thinkToTenths + 1)) / 10;
}

float GameSpeed::WaitScale(Speed speed) { return PaceOf(speed).waitScale; }
