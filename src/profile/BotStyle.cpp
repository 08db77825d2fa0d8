#include "profile/BotStyle.h"
#include <iterator>
#include "platform/Prefs.h"
#include "platform/Random.h"

namespace {
// By style, in the order of BotStyle::Style.
constexpr const char* NAMES[] = {"Classic", "Sharp", "Mixed"};
static_assert(std::size(NAMES) == std::size(BotStyle::STYLES));
}  // namespace

BotStyle::Style BotStyle::Get() {
    const int stored = Prefs::GetInt(BOT_STYLE_KEY);
    return stored > 0 && stored < int(std::size(STYLES)) ? STYLES[stored] : Style::Classic;
}

void BotStyle::Set(Style style) { Prefs::SetInt(BOT_STYLE_KEY, int(style)); }

const char* BotStyle::Name(Style style) { return NAMES[int(style)]; }

BotStyle::Style BotStyle::ForNewSeat() {
    const Style chosen = Get();
    if (chosen != Style::Mixed) return chosen;
    return Random::Range(0, 2) == 0 ? Style::Classic : Style::Sharp;
}
