#include "lobby/GameScreens.h"
#include <memory>
#include "lobby/HomeScreen.h"
#include "lobby/RewardLayouts.h"
#include "lobby/StartupScreen.h"
#include "platform/AdManagerHelper.h"
#include "platform/Engine.h"
#include "platform/HouseAdService.h"
#include "platform/Node.h"
#include "table_view/PlayScreen.h"

void GameScreens::Install(Engine& engine) {
    InstallServices(engine);
    engine.RegisterScreen("Startup", StartupScreen::Build);
    engine.RegisterScreen(HomeScreen::NAME, HomeScreen::Build);
    engine.RegisterScreen(PlayScreen::NAME, PlayScreen::Build);
}

void GameScreens::InstallServices(Engine& engine) {
    Node* ads = engine.PersistentRoot()->CreateChild("Ads");
    ads->AddComponent<AdManagerHelper>(std::make_unique<HouseAdService>(ads));
    // The wheel's wait runs on while the player sits at the table, and marks the lobby on return.
    RewardLayouts::BuildSpinClock(engine.PersistentRoot());
}
