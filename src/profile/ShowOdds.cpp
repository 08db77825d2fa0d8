#include "profile/ShowOdds.h"
#include "platform/Prefs.h"

bool ShowOdds::IsOn() { return Prefs::GetInt(SHOW_ODDS_KEY) != 0; }

void ShowOdds::Set(bool on) { Prefs::SetInt(SHOW_ODDS_KEY, on ? 1 : 0); }
