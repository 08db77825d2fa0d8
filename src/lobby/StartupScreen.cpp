#include "lobby/StartupScreen.h"
#include "dialogs/SoundManager.h"
#include "lobby/Loading.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Ui.h"

namespace {
constexpr Vec2 CANVAS{1280, 720};
constexpr Vec3 LOGO_POSITION{0, 90, 0};
constexpr Vec2 LOGO_SIZE{600, 220};
constexpr Vec3 BAR_POSITION{0, -170, 0};
constexpr Vec2 BAR_SIZE{400, 24};
constexpr Color GOLD_TEXT{1, 0.85f, 0.4f, 1};
}  // namespace

void StartupScreen::Build(Node& root) {
    // The first screen brings the sound manager that then stays for the whole run; the music starts here.
    root.CreateChild("SoundManager")->AddComponent<SoundManager>();
    Ui::Picture(&root, "Background", "Sprites/UI/background", {0, 0, 0}, CANVAS);
    Ui::Picture(&root, "Logo", "Sprites/UI/logo", LOGO_POSITION, LOGO_SIZE);
    Ui::Picture(&root, "BarTrack", "Sprites/UI/slider_track", BAR_POSITION, BAR_SIZE);
    Image* bar = Ui::Picture(&root, "BarFill", "Sprites/UI/slider_fill", BAR_POSITION, BAR_SIZE);
    bar->SetFillMethod(Image::Fill::Horizontal);
    bar->SetFillAmount(0);
    Ui::Label(&root, "Caption", "Shuffling the deck...", {0, -215, 0}, {600, 40}, 26, GOLD_TEXT);
    root.AddComponent<Loading>()->progressBar = bar;
}
