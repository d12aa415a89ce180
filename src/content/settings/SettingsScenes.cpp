/*
 * Builds the settings screen and the pause window, and registers a builder for each. The settings
 * side puts a rail of tabs beside a stack of pages and stores four of those pages in
 * SettingsManager, so that the manager can reach them as well as the tabs. The pause side puts a
 * menu and three hidden questions on one canvas and stores their roots in the Pause component,
 * whose methods the buttons call. Tabs and pages are matched by position alone, so both must be
 * created in the same order.
 */
#include "content/settings/SettingsScenes.h"

#include "content/garage/GarageEntry.h"
#include "content/menus/InstructorChoice.h"
#include "content/menus/MenuParts.h"
#include "content/services/FeedbackForm.h"
#include "content/settings/SettingPages.h"
#include "content/theme/Controls.h"
#include "content/theme/Motion.h"
#include "engine/device/Device.h"
#include "engine/input/BackKeyCapture.h"
#include "game/level/GamePlayManager.h"
#include "game/level/pause/Pause.h"
#include "game/menus/settings/SettingsHelpers.h"
#include "game/menus/settings/SettingsManager.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

namespace {

using namespace Theme;

// Settings --------------------------------------------------------------------------------------------------------

constexpr Vec2 kPanelSize{1216, 500};
// With its margin of 10 the rail ends at 274. The pages, 880 wide and 30 from the right edge of a
// 1216 panel, start at 306, so a wider rail has 32 units to grow into.
constexpr float kRailWidth = 264;

/// Opens the controls at once: the manager's own delay would let a level roll on meanwhile.
class OpenOnControls : public Component {
    void OnStart() override { Owner().Require<SettingsManager>().ShowControlsPanel(); }
};

// Fills the top 128 units of the "More" page. AddLinks starts its grid at 144 and its share strip
// at the bottom, so a taller profile would run into the links.
void AddProfile(SceneObject& page) {
    SceneObject& well = AddShape(page, "Profile", TopBand(0, 128), kMist, 18).Owner();
    AddPicture(well, "Badge", "hud/l_plate", Left(18, 0, 92, 92)).Owner().Add<SetRandomImages>()._imageList = {
        Sprite::Load("hud/l_plate"), Sprite::Load("hud/wheel"), Sprite::Load("hud/cone")};
    AddLabel(well, "Caption", "Options.PlayerName", Left(130, 24, 330, 30), kCaption.AlignLeft());
    auto& name = well.Add<SetPlayername>();
    // The label starts with no words of its own; the SetPlayername component holds it as its
    // display.
    name.DisplayName = AddLabel(well, "DisplayName", Literal(), Left(130, -16, 330, 48), kHeading.AlignLeft());
    InputField& field = AddInputField(well, "PlayerName", "Options.NamePlaceholder", Right(22, 0, 380, 68));
    field.Owner().Require<Image>().color = kPaper;
    field.characterLimit = 16;
    // Both texts show what the player typed, so markup is turned off in them: a name such as
    // "<b>Al" appears as typed instead of changing the style.
    name.DisplayName->richText = field.textComponent->richText = false;
    // The typed text is ignored here because the component holds the field itself, through
    // `_playerName`.
    field.onEndEdit.Subscribe(&name, [&name](const std::string&) { name.OnEndEdit(); });
    name._playerName = field;
}

void AddLinks(SceneObject& page, SceneObject& feedbackForm) {
    // The lambda outlives this call, so it keeps its own Ref to the form rather than the
    // parameter.
    const auto openFeedback = [form = Ref<SceneObject>(feedbackForm)] {
        // Without a connection the press does nothing at all: no event is logged and the form
        // stays hidden.
        if (!GameConstants::isNetConnected()) return;
        QelFirebaseHelper::LogFireBaseEvent("feedback", "source", "settings", false);
        form->SetActive(true);
    };
    // Two cells of 432 and a gap of 16 fill the page width of 880 exactly, and two rows take 148
    // of the 152 units. A fifth link would need a third row, for which there is no room above the
    // share strip.
    SceneObject& links = AddGrid(page, "Links", TopBand(144, 152), 2, {432, 66}, 16);
    const Place cell = Sized(432, 66);
    // This button is made without words. The component added below is given its Text and is
    // responsible for the label.
    Button& achievements =
        AddButton(links, "Achievements", Literal(), cell, SettingsManager::OnGameCenter, kPurple, "emoji_events");
    achievements.Owner().Add<SettingsGameCenterAchievementsText>().text = achievements.Owner().GetInChildren<Text>();
    AddButton(links, "Feedback", "Options.Feedback", cell, openFeedback, kBlue, "chat");
    AddButton(links, "Website", "Options.Website", cell, SettingsManager::MoreGames, kTeal, "sports_esports");
    AddSecondaryButton(links, "Privacy", "Options.Privacy", cell, SettingsManager::PrivacyPolicyPressed, "privacy_tip");

    SceneObject& share = AddShape(page, "Share", BottomBand(0, 86), kMist, 18).Owner();
    AddLabel(share, "Caption", "Options.Share", Left(20, 0, 150, 70), kLabel.OfSize(22).AlignLeft());
    SceneObject& ways = AddRow(share, "Ways", Fill(170, 4, 12, 0), 10, 1);
    // One name serves as both the object's name and the end of its text key: "Email" is labelled
    // by "Options.Email". Four buttons of 166 with gaps of 10 take 694 of the 698 units that the
    // row has.
    const auto add = [&ways](const std::string& name, const char* icon, void (*action)()) {
        AddButton(ways, name, "Options." + name, Sized(166, 56), action, kBlue, icon);
    };
    add("Email", "mail", SettingsManager::ShowEmailComposer);
    add("Message", "sms", SettingsManager::WhatsappShare);
    add("Post", "share", SettingsManager::OnFacebook);
    add("ShortPost", "tag", SettingsManager::OnTwitter);
}

// Draws the icon and label of a tab in one ink. It runs twice for a tab, once for the normal look
// and once for the selected one. The icon ends at 54, and the label starts at 66 to leave a gap of
// 12.
void AddTabFace(SceneObject& look, const std::string& name, const char* icon, Color ink) {
    AddIcon(look, icon, Left(16, 0, 38, 38), ink);
    AddLabel(look, "Label", "Options.Tab." + name, Fill(66, 4, 8, 4), kLabel.In(ink).AlignLeft());
}

// Creates a tab and its page together, then fills the pages. The six tabs of 74 with gaps of 4
// take 464 of the rail's 480 units, so a seventh would not fit at this size.
void AddTabsAndPages(SceneObject& panel, SettingsManager& manager, SceneObject& feedbackForm) {
    SceneObject& side = AddShape(panel, "Rail", Left(10, 0, kRailWidth, kPanelSize.y - 20), kMist, 20).Owner();
    SceneObject& rail = AddColumn(side, "Tabs", Fill(), 4);
    SceneObject& pages = AddGroup(panel, "Pages", Right(30, 0, SettingPages::kSize.x, SettingPages::kSize.y));
    // Adds a tab to the rail and a page to the stack in the same call, which keeps their indexes
    // equal: Controls is 0 in both and More is 5. Pages start hidden.
    const auto add = [&](const std::string& name, const char* icon) -> SceneObject& {
        Segment& tab = MakeSegment(AddGroup(rail, name + "Tab", Sized(kRailWidth - 16, 74)));
        tab.normalLook = AddGroup(tab.Owner(), "Normal");
        tab.selectedLook = AddShape(tab.Owner(), "Selected", Fill(), kBlue, 16).Owner();
        AddTabFace(*tab.normalLook, name, icon, kSoftInk);
        AddTabFace(*tab.selectedLook, name, icon, kWhite);
        SceneObject& page = AddGroup(pages, name);
        page.SetActive(false);
        return page;
    };
    // The assignment inside the call stores the page in the manager before the page is filled.
    // Language and More have no such field and are reached through the tabs alone.
    SettingPages::AddControls(*(manager.controlsPanel = add("Controls", "gamepad")));
    SettingPages::AddSound(*(manager.audioPanel = add("Sound", "volume_up")));
    SettingPages::AddLanguageFlags(add("Language", "language"));
    AddInstructorChoice(*(manager.selectInstructorPanel = add("Instructor", "people")), Sized(860, 370));
    SettingPages::AddTutorials(*(manager.tutorialsPanel = add("Tutorials", "school")));
    SceneObject& more = add("More", "more_horiz");
    AddProfile(more);
    AddLinks(more, feedbackForm);

    // Added once the rail has its tabs. Index 0 marks the Controls tab without sending a change,
    // and OpenOnControls then asks the manager for the matching page.
    auto& tabs = rail.Add<SegmentedControl>();
    tabs.SetSelectedSegmentIndexWithoutNotify(0);
    // Shows the page at the chosen index and hides its siblings. Anything else added to `pages`
    // would shift the indexes and open the wrong page.
    tabs.onValueChanged.Subscribe(&manager, [&pages](int chosen) {
        for (int index = 0; index < pages.ChildCount(); ++index) pages.Child(index).SetActive(index == chosen);
    });
}

void BuildSettings(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Canvas", kOrderOverlay);
    auto& manager = canvas.Add<SettingsManager>();
    canvas.Add<OpenOnControls>();
    AddBackdrop(canvas, Backdrop::DimmedTown);
    // Shared by the title bar's button and, within a level, the back key, so both leave in the
    // same way.
    const Action leave = Call(manager, &SettingsManager::GoBack);
    MenuParts::AddTitleBarWithBack(canvas, "Options.Title").back->onClick.Subscribe(&manager, leave);
    MenuParts::AddBackFunction<SettingsBackButtonFunction>(scene);
    // A level would take the back key for its own pause window.
    if (GamePlayManager::gameManager) canvas.Add<BackKeyCapture>(leave);

    SceneObject& panel = AddPanel(canvas, "Panel", Center(0, -34, kPanelSize.x, kPanelSize.y));
    panel.Add<Entrance>(0.95f);
    // The form is created after the panel and directly on the canvas, not inside a page, so
    // changing tabs does not hide it.
    AddTabsAndPages(panel, manager, AddFeedbackForm(canvas));
}

// Pause -----------------------------------------------------------------------------------------------------------

SceneObject& AddQuestion(SceneObject& canvas, const std::string& name, Action yes, Action no) {
    // The name also picks the wording: "AskQuit" shows the text "Pause.AskQuit".
    const Popup popup = AddPopup(canvas, name, "Pause.Title", {680, 360}, {}, kOrange);
    AddLabel(popup.panel, "Question", "Pause." + name, Fill(36, 124, 36, kPopupHeader + 10), kLabel.OfSize(29));
    SceneObject& answers = AddRow(popup.panel, "Buttons", BottomBand(32, kButtonHeight), 24);
    // `no` is copied here because the back key needs it again below, while `yes` has a single use
    // and is moved.
    AddSecondaryButton(answers, "No", "Button.No", Sized(260, kButtonHeight), no);
    AddButton(answers, "Yes", "Button.Yes", Sized(260, kButtonHeight), std::move(yes));
    // The back key answers No, so backing out of a question never confirms it.
    popup.root.Add<BackKeyCapture>(no);
    // Starts hidden; the caller stores the returned root in Pause.
    popup.root.SetActive(false);
    return popup.root;
}

void AddPauseMenu(SceneObject& canvas, Pause& pause) {
    // Shared by the Resume button, its keys and the back key. The unload comes last because
    // `pause` lives on the canvas of the scene that is being unloaded.
    const auto resume = [&pause] {
        pause.Resume();
        Scenes::Unload("Pause");
    };
    const Popup popup = AddPopup(canvas, "PauseMenu", "Pause.Title", {760, 540});
    pause.pausePanel = popup.root;
    canvas.Add<BackKeyCapture>(resume);

    // Two columns of 336 with a gap of 20 take 692 of the popup's 760 units, and three rows of 82
    // take 286 of the 290 given.
    SceneObject& grid = AddGrid(popup.panel, "Buttons", TopBand(kPopupHeader + 28, 290), 2, {336, 82}, 20);
    const auto add = [&](const std::string& name, const char* icon, Color color, Action action) -> Button& {
        return AddButton(grid, name, "Pause." + name, Sized(336, 82), std::move(action), color, icon);
    };
    BindKeys(add("Resume", "play_arrow", kGreen, resume), {Key::P, Key::Enter});
    // Restart is greyed out in the open world. The mode is read once, while the window is built.
    add("Restart", "replay", kBlue, Call(pause, &Pause::Restart)).interactable =
        *QelGameConstants::gameMode != GameMode::Open_World;
    add("Settings", "settings", kBlue, Call(pause, &Pause::OpenSettings));
    add("Garage", "directions_car", kBlue, Call(pause, &Pause::AskGoToGarage));
    add("Levels", "apps", kSlate, Call(pause, &Pause::LevelSelect));
    add("Home", "home", kSlate, Call(pause, &Pause::Home));

    SceneObject& well = AddShape(popup.panel, "SensitivityRow", BottomBand(30, 80, 34), kMist, 18).Owner();
    AddLabel(well, "Label", "Options.Sensitivity", Left(22, 0, 280, 60), kLabel.AlignLeft());
    Slider& slider = AddSlider(well, "Sensitivity", Right(16, 0, 370, 60));
    // The slider picks a position in the sensitivity list, so it runs in whole steps from 0 to the
    // last index: a list of five entries gives 0 to 4.
    slider.maxValue = QelGameConstants::sensitivity.size() - 1;
    slider.wholeNumbers = true;
    slider.onValueChanged.Subscribe(&pause, [&pause](float) { pause.ChangeSensitivity(); });
    pause.sensitivitySlider = slider;
}

void BuildPause(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene, "Canvas", kOrderPopup);
    auto& pause = canvas.Add<Pause>();
    AddPauseMenu(canvas, pause);
    // The Yes of the quit question. It goes to the level map only in Tarnhill mode and only if
    // OnClickedLevelHome is not set; any other case goes to the menu. The flag is read before
    // `pause.Yes()` runs.
    const auto quit = [&pause] {
        const bool toLevelMap = !pause.OnClickedLevelHome && *QelGameConstants::gameMode == GameMode::Tarnhill;
        Scenes::Load(toLevelMap ? "LevelSelect" : "Menu");
        pause.Yes();
    };
    pause.reallyWantToQuitPanel = AddQuestion(canvas, "AskQuit", quit, Call(pause, &Pause::No));
    pause.reallyWantToRestartPanel =
        AddQuestion(canvas, "AskRestart", Call(pause, &Pause::RestartYes), Call(pause, &Pause::RestartNo));
    pause.reallyWantToGoToGaragePanel =
        AddQuestion(canvas, "AskGarage", Call(pause, &Pause::GoToGarageYes), Call(pause, &Pause::GoToGarageNo));
    // Finds the button by the name that AddQuestion gives it, so renaming "Yes" there would break
    // this lookup.
    MarkAsGarageEntry(*pause.reallyWantToGoToGaragePanel->FindDescendant("Yes"), "pause_screen");
}

}  // namespace

// The resume action unloads its window by the name "Pause", so that name has to stay the same in
// both places.
void RegisterSettings() {
    Scenes::Register("Settings", BuildSettings);
    Scenes::Register("Pause", BuildPause);
}

}  // namespace tarnhill
