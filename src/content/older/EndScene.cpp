/*
 * Builds the end screen that follows a level: the result card, a promotion, rows of buttons and
 * the popups they open. One `GameOverHandler` on the canvas is the controller; the builders hand
 * it the objects, texts and star sprites it works with and route most clicks to its handlers.
 * Outcome, coins earned and network state are read while the scene is built, so they have to be
 * settled before it loads. Moving on to the next level goes through the controller's `onNextLevel`
 * event, to which `LoadNextLevel` is subscribed.
 */
#include "content/dialogs/Dialogs.h"
#include "content/older/OlderParts.h"
#include "content/services/FeedbackForm.h"
#include "engine/device/Device.h"
#include "framework/core/GameHelper.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/menus/older/GameOverHandler.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill::OlderParts {
namespace {

using namespace Theme;
using Screen = GameOverHandler;
using Qel = QelGameConstants;

constexpr Place kButton = Sized(260, kButtonHeight);

// Runs the handler first and loads the scene afterwards, so the handler still works on a live
// screen. The scene name is kept as a bare pointer until the click, so it should be a literal.
Action Leave(Screen& screen, void (Screen::*handler)(), const char* scene) {
    return [&screen, handler, scene] {
        (screen.*handler)();
        Scenes::Load(scene);
    };
}

void AddResult(SceneObject& canvas, Screen& screen) {
    SceneObject& card = AddPanel(canvas, "Result", Center(-150, 50, 620, 340));
    SceneObject& top = AddGroup(card, "Verdict", Center(0, 36, 580, 260));
    screen.LevelStatusText = AddLabel(top, "Status", Literal(), Center(0, 0, 560, 76), kTitle);
    // The stars stand at -116, 0 and 116 and begin empty. The screen gets both sprites below, so
    // that it can fill in the ones that were won.
    for (int index = 0; index < 3; ++index) {
        screen.star[index] =
            AddPicture(top, "Star", Art::kEmptyStar, Center(116.f * (index - 1), -12, 108, 108)).Owner();
    }
    screen.StarON = Sprite::Load(Art::kStar);
    screen.StarOff = Sprite::Load(Art::kEmptyStar);
    screen.damagedText = AddLabel(card, "Damaged", "Older.Damaged", Bottom(0, 70, 560, 50), kBody).Owner();
    // A child of the text, so the cone appears and disappears together with it.
    AddPicture(*screen.damagedText, "Cone", "hud/cone", Bottom(0, 156, 96, 96));

    // A literal, since the screen empties it after a loss.
    const Words earned = Literal(Vantrel::GlobalLocalisation::FormatTextOrKey("Interim.Earned"));
    screen.rewardText = AddLabel(card, "Reward", earned, BottomLeft(30, 66, 300, 40), kLabel.AlignRight());
    // A plain picture in spite of the field's name: no click action is attached here.
    screen.coinsMultiplierButton = AddPicture(card, "Coin", Art::kCoin, BottomLeft(346, 66, 40, 40)).Owner();
    // The count is copied into the text once; a later change of the coins does not reach this
    // label by itself.
    screen.coinsEarnedText = AddLabel(card, "CoinsEarned", Literal(std::to_string(*Qel::rewardedCoinsEarned)),
                                      BottomLeft(396, 66, 190, 40), kHeading.AlignLeft());
    screen.bonusEarnedText = AddLabel(card, "Bonus", Literal(), Bottom(0, 22, 400, 36), kCaption.OfSize(23));
}

void AddSidePanel(SceneObject& canvas, Screen& screen) {
    SceneObject& card = AddPanel(canvas, "Promotion", Center(320, 50, 280, 340));
    MakeButton(card, Call(screen, &Screen::Wisp));
    screen.wispRawImage = AddGroup(card, "Picture", Top(0, 12, 256, 256)).Add<RawImage>();
    screen.wispRawImage->texture = Sprite::Load(Art::kLogo).texture;
    screen.wispRawImage->cornerRadius = 18;
    AddLabel(card, "Heading", "GameOver.Promotion", BottomBand(10, 54, 12), kCaption);
}

void AddButtons(SceneObject& canvas, Screen& screen) {
    // Both rows of buttons take this same place, so one of them has to be hidden. Neither is
    // hidden here: the controller gets the level row as the thing to hide for free drive, and the
    // other row as a panel.
    const Place place = Center(0, -182, 940, kButtonHeight);
    SceneObject& level = AddRow(canvas, "LevelButtons", place, 24);
    AddButton(level, "Levels", "GameOver.Levels", kButton, Leave(screen, &Screen::OpenLevelSelect, "LevelSelect"),
              kSlate, "apps");
    AddButton(level, "Replay", "GameOver.Replay", kButton, Call(screen, &Screen::Replay), kBlue, "replay");
    screen.nextButton = AddButton(level, "NextLevel", "GameOver.Next", kButton, Call(screen, &Screen::OpenNextLevel),
                                  kGreen, "play_arrow")
                            .Owner();
    screen.objectsToHideForFreeDrive = {level};

    screen.freeDriveButtonsPanel = AddRow(canvas, "FreeDriveButtons", place, 24);
    // The popup is made later, by `AddPopups`. Reading the field on the click instead of now is
    // what makes this order work; the Rate button below does the same.
    AddButton(*screen.freeDriveButtonsPanel, "DriveAgain", "Menu.FreeDrive", kButton,
              [&screen] { screen.FreeDrivePopUp->SetActive(true); });

    SceneObject& more = AddRow(canvas, "MoreButtons", Center(0, -278, 940, 66));
    // Returns the button's object because the controller keeps two of the three; the one for
    // Feedback is dropped.
    const auto add = [&](const char* name, const char* label, const char* icon, Action action) -> SceneObject& {
        return AddButton(more, name, label, Sized(236, 66), std::move(action), kPurple, icon).Owner();
    };
    // Loaded additively, so the end screen stays in place under the gifts.
    screen.giftButton = add("Gifts", "GameOver.Gifts", Art::kGift, [] { Scenes::Load("Rewards", LoadMode::Additive); });
    screen.RateUSButton = add("Rate", "Rate.Now", "star", [&screen] { screen.RateUsPanel->SetActive(true); });
    add("Feedback", "GameOver.Feedback", "chat", Call(screen, &Screen::FeedbackButton));
}

void AddPopups(SceneObject& canvas, Screen& screen) {
    screen.FreeDrivePopUp = AddQuestion(canvas, "FreeDrive", "Menu.FreeDrive", "Mode.FreeDrive", "menus/free_drive",
                                        {{"Later", "Menu.Later", Call(screen, &Screen::LaterFreeDrive)},
                                         {"DriveNow", "Mode.Drive", Call(screen, &Screen::DriveNowFreeDrive)}});
    screen.RateUsPanel = AddQuestion(canvas, "RateUs", "Rate.Title", "Rate.Text", Art::kStar,
                                     {{"Later", "Menu.Later", Call(screen, &Screen::RateUsLater)},
                                      {"RateNow", "Rate.Now", Call(screen, &Screen::RateUsNow)}});
    screen.FeedbackPanel = AddFeedbackForm(canvas);
    screen.gracePlayMsg = AddLabel(canvas, "GraceMessage", Literal(), BottomBand(6, 34, kMargin), kCaption.Outlined());
    // Shown when the device is offline. The network is asked once, as the screen is built, so the
    // message does not follow later changes.
    screen.gracePlayMsg->Owner().SetActive(!Device::IsReachable());
}

// After the last level of a world there is nothing to continue with, so the player goes to the
// chapter screen instead.
void LoadNextLevel() {
    if (Vantrel::GameHelper::IsCurrentLevelLastInWorld()) return Scenes::Load("ChapterSelect");
    LevelDataManager::instance->LoadNextLevel();
}

}  // namespace

void BuildEndScreen(Scene& scene) {
    // Set up before the screen's own parts.
    Dialogs::AddDialogManager(scene);
    SceneObject& canvas = AddCanvas(scene);
    auto& screen = canvas.Add<Screen>();
    const TitleBar bar = AddFrame(canvas, Qel::Level_win_lose ? "GameOver.Won" : "GameOver.Lost",
                                  Leave(screen, &Screen::OpenChapterSelect, "ChapterSelect"));
    screen.CarOnGarageBtn = AddBalanceAndButtons(bar, screen, Call(screen, &Screen::Garage));
    AddResult(canvas, screen);
    AddSidePanel(canvas, screen);
    AddButtons(canvas, screen);
    AddPopups(canvas, screen);
    // The Next button calls `OpenNextLevel`; the loading itself waits until the controller raises
    // this event.
    screen.onNextLevel.Subscribe(&screen, LoadNextLevel);
}

}  // namespace tarnhill::OlderParts
