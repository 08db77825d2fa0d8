#include "lobby/StartupScreen.h"
#include "cards/CardModel.h"
#include "cards/HandEvaluator.h"
#include "cards/HandStrength.h"
#include "dialogs/SoundManager.h"
#include "lobby/Loading.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/Ui.h"
#include "profile/AvatarModel.h"

namespace {
constexpr Vec2 CANVAS{1280, 720};
constexpr Vec3 LOGO_POSITION{0, 90, 0};
constexpr Vec2 LOGO_SIZE{600, 220};
constexpr Vec3 BAR_POSITION{0, -170, 0};
constexpr Vec2 BAR_SIZE{400, 24};
constexpr Color GOLD_TEXT{1, 0.85f, 0.4f, 1};

// What the start-up screen loads while it shows: the hand evaluator's tables, then those of the strength
// path that the odds and the Sharp bots rank with (filled from the first), then the pictures of the lobby,
// the cards and the bots, which the picture cache keeps for the screens that follow.
std::vector<std::function<void()>> LoadingSteps() {
    return {
        HandEvaluator::Prepare,
        HandStrength::Prepare,
        [] { Resources::LoadAll("Sprites/UI"); },
        CardModel::LoadDicSprites,
        [] { Resources::LoadAll(AvatarModel::BOT_AVATAR_FOLDER); },
    };
}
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
    auto* loading = root.AddComponent<Loading>();
    loading->progressBar = bar;
    loading->steps = LoadingSteps();
}
