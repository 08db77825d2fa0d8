#include "lobby/GameScreens.h"
#include <memory>
#include "lobby/StartupScreen.h"
#include "platform/AdManagerHelper.h"
#include "platform/Engine.h"
#include "platform/HouseAdService.h"
#include "platform/Node.h"

void GameScreens::Install(Engine& engine) {
    InstallServices(engine);
    engine.RegisterScreen("Startup", StartupScreen::Build);
}

void GameScreens::InstallServices(Engine& engine) {
    Node* ads = engine.PersistentRoot()->CreateChild("Ads");
    ads->AddComponent<AdManagerHelper>(std::make_unique<HouseAdService>(ads));
}
