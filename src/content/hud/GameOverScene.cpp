/*
 * Builds the screen that follows a level: both result cards, the button rows, a promotion popup
 * and the side panels go onto one canvas, and the GameOverManager on that canvas receives the
 * parts and texts it works with. The helpers create and wire; which card, verdict or cause is
 * shown isn't decided in them. The result is read once at the start, for the instructor's mood and
 * the sound. The manager has to exist before the helpers run, because they write into its fields
 * and bind their buttons to its methods.
 */
#include "content/dialogs/Dialogs.h"
#include "content/hud/HudParts.h"
#include "content/offers/GiftScreen.h"
#include "content/offers/LevelEndPopups.h"
#include "content/services/FeedbackForm.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Theme.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/localisation/LocalisableText.h"
#include "game/level/end/GameOverManager.h"
#include "game/level/guidance/SceneHelpers.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using namespace Theme;
using Vantrel::LocalisableText;

// Also gives the main button row its width, so the row is as wide as the card it lies on.
constexpr Vec2 kCardSize{760, 500};
constexpr Place kMainButton = Sized(300, 88);

// Returns the popup's root, not its panel, so hiding the result hides everything in it. Callers
// fetch the child "Panel" when they add content.
SceneObject& AddResultCard(SceneObject& screen, std::string name, Words title, Color color) {
    const Popup popup = AddPopup(screen, std::move(name), std::move(title), kCardSize, {}, color);
    // The scene has a dimmed backdrop of its own; a scrim for each card would darken it further.
    popup.root.Find("Scrim")->SetActive(false);
    SetPlace(popup.panel, Center(0, 22, kCardSize.x, kCardSize.y));
    HudParts::AddInstructor(popup.panel, TopLeft(36, 120, 230, 230));
    return popup.root;
}

void AddWinCard(SceneObject& screen, GameOverManager& manager) {
    manager.WinPanel = AddResultCard(screen, "WinPanel", "GameOver.Won", kGreen);
    SceneObject& card = *manager.WinPanel->Find("Panel");
    SceneObject& stars = AddStars(card, "Stars", TopRight(66, 104, 360, 108));
    // The component holds the "Won" part of each star. The paths depend on the child names that
    // AddStars gives.
    auto& won = stars.Add<EnableOnStarWon>();
    won.star1 = stars.Find("Star1/Won");
    won.star2 = stars.Find("Star2/Won");
    won.star3 = stars.Find("Star3/Won");
    manager.WinStarText = AddLabel(card, "Verdict", Literal(), TopRight(30, 222, 432, 54), kTitle);
    manager.WinMessageText = AddLabel(card, "Advice", Literal(), TopRight(30, 278, 432, 80), kBody);
    // The arrays count from 0 and the text keys from 1: index 0 gets "GameOver.Verdict1" and
    // "GameOver.Advice1", index 2 gets the keys ending in 3.
    for (int index = 0; index < 3; ++index) {
        const std::string count = std::to_string(index + 1);
        manager.WinStarMessages[index] = LocalisableText::CreateLocalised("GameOver.Verdict" + count);
        manager.WinMessages[index] = LocalisableText::CreateLocalised("GameOver.Advice" + count);
    }
}

void AddLoseCard(SceneObject& screen, GameOverManager& manager) {
    manager.LosePanel = AddResultCard(screen, "LosePanel", "GameOver.Lost", kRed);
    SceneObject& card = *manager.LosePanel->Find("Panel");
    AddPicture(card, "Cone", "hud/cone", TopRight(180, 98, 132, 132));
    // One empty label serves all four causes below, so the card can be built without knowing why
    // the level was lost.
    manager.LoseText = AddLabel(card, "Cause", Literal(), TopRight(30, 236, 432, 124), kLabel.OfSize(27));
    manager.LoseMessage = LocalisableText::CreateLocalised("GameOver.Cause");
    manager.PedestrainLoseMessage = LocalisableText::CreateLocalised("GameOver.CausePedestrian");
    manager.TrainsLoseMessage = LocalisableText::CreateLocalised("GameOver.CauseTrain");
    manager.FreeDriveLoseMessage = LocalisableText::CreateLocalised("GameOver.CauseFreeDrive");
}

void AddButtons(SceneObject& screen, GameOverManager& manager) {
    // The row belongs to the screen and not to a card, so hiding a card leaves the buttons alone.
    // It spans -200 to -112, within the card's -228 to 272. Replay and Next need 300 + 28 + 340 =
    // 668 of its 760; all three buttons together wouldn't fit.
    SceneObject& main = AddRow(screen, "MainButtons", Center(0, -156, kCardSize.x, 88), 28);
    const Action replay = Call(manager, &GameOverManager::Replay);
    manager.ReplayLevelWin = AddButton(main, "Replay", "GameOver.Replay", kMainButton, replay, kBlue, "replay");
    manager.ReplayLevelLoseButton =
        AddButton(main, "Retry", "GameOver.Retry", Sized(360, 88), replay, kGreen, "replay");
    manager.NextLevelButton = AddButton(main, "NextLevel", "GameOver.Next", Sized(340, 88),
                                        Call(manager, &GameOverManager::NextLevel), kGreen, "play_arrow");
    // Retry and Next share Enter, which is unambiguous only while one of them is showing.
    BindKeys(*manager.ReplayLevelLoseButton, {Key::Enter});
    BindKeys(*manager.NextLevelButton, {Key::Enter});

    // Lies 28 outside the card's edge at -228. Four buttons of 236 and three gaps of 16 take 992
    // of the 1040.
    SceneObject& more = AddRow(screen, "MoreButtons", Center(0, -292, 1040, 72), 16);
    const auto add = [&](const char* name, const char* label, const char* icon, Color color, auto action) -> Button& {
        return AddButton(more, name, label, Sized(236, 66), Call(manager, action), color, icon);
    };
    BindKeys(add("Home", "GameOver.Home", "home", kSlate, &GameOverManager::OpenHome), {Key::Escape});
    add("LevelSelect", "GameOver.Levels", "apps", kSlate, &GameOverManager::OpenLevelSelect);
    add("FreeGifts", "GameOver.Gifts", Art::kGift, kPurple, &GameOverManager::OpenFreeGifts);
    add("Feedback", "GameOver.Feedback", "chat", kSlate, &GameOverManager::FeedbackButton);
}

void AddPromotion(SceneObject& screen, GameOverManager& manager) {
    // The handler reads WispPanel when the popup is closed, not when it is built, so it may use
    // the field that is assigned only after this call.
    const Popup popup = AddPopup(screen, "WispPanel", "GameOver.Promotion", {620, 560}, [&manager] {
        manager.WispPanel->SetActive(false);
        manager.WispClose();
    });
    manager.WispPanel = popup.root;
    manager.wispRawImage = AddGroup(popup.panel, "Picture", Top(0, 100, 320, 320)).Add<RawImage>();
    manager.wispRawImage->cornerRadius = 18;
    Button& download =
        AddButton(popup.panel, "Download", Literal(), Bottom(0, 30, 360, 84), Call(manager, &GameOverManager::Wisp));
    // The button starts with an empty label; the manager gets the Text inside it to fill in later.
    manager.wispButtonText = download.Owner().GetInChildren<Text>();
    popup.root.SetActive(false);
}

}  // namespace

void HudParts::BuildGameOver(Scene& scene) {
    const bool won = QelGameConstants::Level_win_lose;
    // Must be stored before the cards are built, since each of them adds an instructor picture
    // that goes by this mood.
    QelGameConstants::SelectedInstructorMood = won ? "Happy" : "Stern";
    if (!won) AudioSource::PlayDetached(Sounds::Lose());

    SceneObject& screen = AddCanvas(scene);
    GameOverManager& manager = screen.Add<GameOverManager>();
    Dialogs::AddDialogManager(scene);
    AddBackdrop(screen, Backdrop::DimmedTown);
    AddWinCard(screen, manager);
    AddLoseCard(screen, manager);
    AddButtons(screen, manager);
    AddProgressionPanel(screen, Center(-510, 22, 224, 316));
    AddGiftButton(screen, Center(510, 40, 130, 130));
    AddPromotion(screen, manager);
    manager.FeedbackPanel = AddFeedbackForm(screen);
    AddChapterReward(scene);
}

}  // namespace tarnhill
