/*
 * Builds the settings, end-of-level and network setup dialogs straight into a scene. Each starts
 * from MakeFrame, fills its content and buttons, and puts the component that runs it on the root,
 * which it returns to the caller. The popup under that root starts hidden. Texts that depend on
 * the game are left as empty labels.
 */
#include "content/dialogs/ReadyMadeDialogs.h"

#include "content/dialogs/Dialogs.h"
#include "content/theme/Controls.h"
#include "engine/animation/Animation.h"
#include "engine/core/Scenes.h"

namespace tarnhill::Dialogs {

using namespace Theme;
using namespace Vantrel;

namespace {

// Control and label are 56 high and start 8 down, which leaves 10 before the next line.
constexpr float kSettingHeight = 74;

/// Adds the label of a line of the settings, and gives the place of its control.
Place AddSettingLine(SceneObject& content, int line, Words label) {
    const float y = static_cast<float>(line) * kSettingHeight;
    AddLabel(content, "Label", std::move(label), TopLeft(8, y + 8, 220, 56), kLabel.AlignLeft());
    return TopRight(8, y + 8, 380, 56);
}

void AddStarPops(SceneObject& stars) {
    // Swells to 1.4 times the size at half the clip and is back at 1 by its end, so a star isn't
    // left enlarged. The clips wait to be played and run on real time.
    const auto pop = [](SceneObject& star, float phase) { star.SetLocalScale(Vec3{1 + 0.4f * std::sin(phase * kPi)}); };
    for (SceneObject* star : stars.Children()) {
        auto& animation = star->Add<Animation>();
        animation.playOnEnable = false;
        animation.useRealTime = true;
        animation.AddClip("Pop", {.length = 0.6f, .pose = pop});
    }
}

// The value's label takes its name from the well: "Time" holds "TimeResult".
void AddResult(SceneObject& row, const std::string& name, std::string icon) {
    SceneObject& well = AddShape(row, name, Sized(208, 72), kMist).Owner();
    AddIcon(well, std::move(icon), Left(12, 0, 36, 36), kSoftInk);
    AddLabel(well, name + "Result", Literal(), Fill(52, 4, 8, 4), kLabel.OfSize(22));
}

void BuildGameEntry(SceneObject& root) {
    SetPlace(root, Sized(0, 64));
    auto& well = root.Add<Image>();
    well.color = kMist;
    well.cornerRadius = 14;
    MakeButton(root);
    root.Add<NetworkGameSetupJoinButton>();
    AddLabel(root, "Name", Literal(), Fill(20, 4, 20, 4), kLabel.AlignLeft());
}

}  // namespace

Settings& AddSettingsDialog(Scene& scene, Demo* presentation) {
    SceneObject& root = scene.Add("SettingsDialog");
    // The height must match the number of lines added below: 472 for three, 546 for the four shown
    // with a presentation.
    const Parts parts = MakeFrame(root, "SettingsDialog.Title", {700, 250 + kSettingHeight * (presentation ? 4 : 3)});
    AddSlider(parts.content, "MusicSlider", AddSettingLine(parts.content, 0, "SettingsDialog.Music"));
    AddSlider(parts.content, "SfxSlider", AddSettingLine(parts.content, 1, "SettingsDialog.Effects"));
    AddDropdown(parts.content, "LanguageDropdown", AddSettingLine(parts.content, 2, "SettingsDialog.Language"));
    AddAnswer(parts, "Discard", "Button.Cancel", DialogResultType::Cancel, kSlate);
    AddAnswer(parts, "Apply", "Button.Ok", DialogResultType::Ok);
    // A null `presentation` gives the plain settings without a speed slider. In both cases the
    // component is added last, when its controls are in place, and it is handed no references to
    // them, so their names matter.
    if (!presentation) return root.Add<Settings>();

    AddSlider(parts.content, "PlaybackSpeedSlider", AddSettingLine(parts.content, 3, "SettingsDialog.Speed")).maxValue =
        30;
    auto& settings = root.Add<CustomSettings>();
    settings.Demo = presentation;
    return settings;
}

GameOver& AddGameOverDialog(Scene& scene, const std::string& continueScene) {
    SceneObject& root = scene.Add("GameOverDialog");
    const Parts parts = MakeFrame(root, "LevelSummary.Title", {720, 570});
    auto& gameOver = root.Add<GameOver>();
    gameOver.LocalisationBase = "LevelSummary";  // The game's own end screen has the keys "GameOver.".
    gameOver.ContinueScene = continueScene;

    SceneObject& content = parts.content;
    // "Won" and "Lost" fill the same band, so they can be read only when one of them is hidden.
    // The bands are placed by hand, each starting below the end of the last; making one taller
    // means moving those under it.
    AddLabel(content, "Won", "LevelSummary.Won", TopBand(0, 52), kTitle.In(kGreen));
    AddLabel(content, "Lost", "LevelSummary.Lost", TopBand(0, 52), kTitle.In(kRed));
    AddStarPops(AddStars(content, "Stars", Top(0, 58, 300, 90)));
    AddLabel(content, "AchievementText", Literal(), TopBand(156, 44), kBody);
    SceneObject& results = AddRow(content, "Results", TopBand(210, 72));
    // Three wells of 208 take 624 of the 664 units between the paddings, which leaves 40 for the
    // two gaps.
    AddResult(results, "Time", "timer");
    AddResult(results, "Coins", "monetization_on");
    AddResult(results, "Score", "flag");
    AddLabel(content, "TargetCoins", Literal(), TopBand(292, 36), kCaption);

    const Place button = Sized(260, kButtonHeight);
    // These buttons call `gameOver` directly and don't close the dialog with an answer, as those
    // from AddAnswer do.
    AddSecondaryButton(parts.buttons, "Retry", "LevelSummary.Retry", button, Call(gameOver, &GameOver::Retry));
    AddButton(parts.buttons, "Continue", "LevelSummary.Continue", button, Call(gameOver, &GameOver::Continue));
    return gameOver;
}

NetworkGameSetupInterfaceManager& AddNetworkSetupDialog(Scene& scene) {
    using Setup = NetworkGameSetupInterfaceManager;
    SceneObject& root = scene.Add("NetworkSetupDialog");
    const Parts parts = MakeFrame(root, "NetworkGame.Title", {720, 540}, kTeal);
    auto& setup = root.Add<Setup>();
    setup.DialogInstance = parts.dialog;
    setup.JoinGameEntry = {"GameEntry", BuildGameEntry};
    setup.Message = AddLabel(parts.content, "Message", Literal(), BottomBand(0, 36), kCaption.In(kRed));

    // The two views lie over each other in the content, and the host view starts hidden, so the
    // dialog opens on the search for games.
    setup.JoinGameDisplay = AddGroup(parts.content, "JoinView");
    AddLabel(*setup.JoinGameDisplay, "Caption", "NetworkGame.Searching", TopBand(0, 40), kLabel);
    // The list keeps 44 clear at the top for the caption and 40 at the bottom for the message. Its
    // inner object gets the same name as the frame's own content group, so "Content" isn't unique
    // within this dialog.
    AddScrollList(*setup.JoinGameDisplay, "Games", Fill(0, 40, 0, 44), Direction::Vertical).content->Owner().name =
        "Content";

    setup.HostGameDisplay = AddGroup(parts.content, "HostView");
    setup.HostGameDisplay->SetActive(false);
    AddLabel(*setup.HostGameDisplay, "Caption", "NetworkGame.Waiting", MiddleBand(60, 80), kLabel);
    AddSecondaryButton(*setup.HostGameDisplay, "StopHosting", "NetworkGame.StopHosting", Center(0, -40, 280, 64),
                       Call(setup, &Setup::CancelHostedGame));

    const Place button = Sized(260, kButtonHeight);
    AddSecondaryButton(parts.buttons, "CancelSetup", "Button.Cancel", button, Call(setup, &Setup::Cancel));
    // `setup` keeps hold of this button, the two views and the message, so they must outlast its
    // use of them. The Cancel button is tied to it by its action alone.
    setup.NewGameButton =
        AddButton(parts.buttons, "NewGame", "NetworkGame.Host", button, Call(setup, &Setup::HostGame));
    return setup;
}

}  // namespace tarnhill::Dialogs
