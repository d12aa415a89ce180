/*
 * Builds the home menu: a backdrop, a top bar and a bottom bar on a canvas of their own, and a
 * popup about updates. Choosing a segment of the bottom bar sends its index, cast to `MENUSTATE`,
 * to `MenuBottomToggle::LoadMenu`. The static `currentLoadedMenuScene` tells the language watcher
 * which section to load again after the settings close. The segmented control is also handed to
 * the back function.
 */
#include "content/dialogs/Dialogs.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuScenes.h"
#include "content/offers/GiftScreen.h"
#include "content/theme/Controls.h"
#include "engine/input/BackKeyCapture.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/menus/home/CalculateXP.h"
#include "game/menus/home/MenuBottomToggle.h"
#include "game/menus/home/MenuHelpers.h"
#include "game/menus/interim/InterimScreenXPManager.h"
#include "game/menus/startup/StartupPopups.h"
#include "game/services/tables/LoadDynamicData.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using namespace Theme;
using Vantrel::DialogResultType;

// An entry's position in `kTabs` decides which section it stands for, while `slot` decides where
// it is drawn. The garage is sixth in the table, for example, but fourth from the left.
struct Tab {
    const char* name;
    const char* label;
    const char* icon;
    int slot;  ///< Its place in the bar, from the left.
};

/// In the order of `MENUSTATE`, which gives the segments their indexes.
constexpr Tab kTabs[] = {
    {"LessonsTab", "Menu.Lessons", "school", 0},
    {"FreeDriveTab", "Menu.FreeDrive", "explore", 2},
    {"GiftsTab", "Menu.Gifts", "redeem", 4},
    {"ShopTab", "Menu.Shop", "storefront", 5},
    {"MoreGamesTab", "Menu.MoreGames", "sports_esports", 6},
    {"GarageTab", "Menu.Garage", "directions_car", 3},
    {"ExtremeTab", "Menu.Extreme", "local_fire_department", 1},
};
constexpr float kTabWidth = 176;

// An ordinary tab gets this face twice, once under each of its looks, so the ink changes with the
// look and nothing has to be recoloured.
void AddTabFace(SceneObject& look, const Tab& tab, Color ink) {
    AddIcon(look, tab.icon, Bottom(0, 40, 46, 46), ink);
    AddLabel(look, "Label", tab.label, BottomBand(8, 30, 8), kLabel.In(ink).OfSize(21));
}

void AddTab(SceneObject& bar, const Tab& tab, MENUSTATE section) {
    // Centres the row on the bar: with seven tabs the middle slot is 3, so slot 0 lies at -528,
    // slot 3 at 0 and slot 6 at 528.
    const float x = (static_cast<float>(tab.slot) - (std::size(kTabs) - 1) / 2.f) * kTabWidth;
    const Place place = Bottom(x, 4, kTabWidth - 6, MenuParts::kBottomBarHeight - 8);
    const Color restingInk = Color::Hex(0xB9CBEE);
    if (section == MENUSTATE::Shop_Menu) {
        // The shop is a screen of its own: its segment only keeps the index, and a button takes its place.
        MakeSegment(AddGroup(bar, "ShopSegment")).Owner().SetActive(false);
        // This is a plain button outside the segments, so pressing it leaves the selected section
        // as it was.
        SceneObject& button = MakeButton(AddGroup(bar, tab.name, place)).Owner();
        AddTabFace(button, tab, restingInk);
        button.Add<OpenShop>();
        return;
    }
    Segment& segment = MakeSegment(AddGroup(bar, tab.name, place));
    segment.normalLook = AddGroup(segment.Owner(), "Normal");
    Image& plate = AddShape(segment.Owner(), "Selected", Fill(0, 2, 0, 2), kWhite, 20);
    plate.gradient = Gradient{Color::Hex(0x4DB2FF), Color::Hex(0x1A7CE8)};
    segment.selectedLook = plate.Owner();
    AddTabFace(*segment.normalLook, tab, restingInk);
    AddTabFace(plate.Owner(), tab, kWhite);
    // The marker hangs on the segment itself and belongs to neither look, so a change of look
    // doesn't touch it.
    if (section == MENUSTATE::Rewards) AddGiftMarker(AddGroup(segment.Owner(), "Corner", Bottom(0, 36, 76, 44)));
}

SegmentedControl& AddBottomBar(SceneObject& canvas) {
    Image& bar = AddShape(canvas, "BottomBar", BottomBand(0, MenuParts::kBottomBarHeight), kWhite, 0);
    bar.gradient = Gradient{Color::Hex(0x22407A), kNavy};
    bar.raycastTarget = true;
    // The loop index becomes the section, so moving a row of `kTabs` changes what its tab opens.
    for (int index = 0; index < std::ssize(kTabs); ++index)
        AddTab(bar.Owner(), kTabs[index], static_cast<MENUSTATE>(index));

    auto& segments = bar.Owner().Add<SegmentedControl>();
    auto& toggle = bar.Owner().Add<MenuBottomToggle>();
    segments.onValueChanged.Subscribe(&toggle, [&toggle](int index) {
        // Set before `LoadMenu`, so the source is already in place when the garage starts to load.
        if (index == static_cast<int>(MENUSTATE::Garage)) QelGameConstants::garageSource = "home_screen";
        // A negative index names no section and loads nothing.
        if (index >= 0) toggle.LoadMenu(static_cast<MENUSTATE>(index));
    });
    return segments;
}

void AddXpDisplay(SceneObject& bar) {
    SceneObject& plate = AddShape(bar, "Experience", Left(140, 0, 262, 60), kGlass, 22).Owner();
    AddLabel(plate, "Skill", Literal(), TopRight(14, 4, 200, 26), kLabel.In(kWhite).OfSize(19).AlignLeft())
        .Owner()
        .Add<ShowXPSkilllevel>();
    auto& xp = plate.Add<CalculateXP>();
    xp.XPFillSlider = MenuParts::AddXpBar(plate, BottomRight(14, 9, 202, 18));
    // Relies on `AddXpBar` naming a child "Glow"; the two must be kept in step.
    xp.XPBarGlow = xp.XPFillSlider->Owner().Find("Glow");
    MenuParts::KeepShowing(MenuParts::AddXpBadge(plate, Left(-34, 0, 78, 78)),
                           [] { return std::to_string(*QelGameConstants::totalXPCount); });
}

void AddTopBar(SceneObject& canvas) {
    const Theme::TitleBar bar = AddTitleBar(canvas, Literal());
    SceneObject& settings =
        AddIconButton(bar.root, "Settings", "settings", Left(kMargin, 0, kIconButtonSize, 66)).Owner();
    settings.Add<OnButtonClickLoadSceneAdditive>().SceneName = "Settings";
    AddXpDisplay(bar.root);
    MenuParts::AddBalances(bar.trailing);
    // The text is looked up among the balances, so `AddBalances` has to run first. The qualified
    // name picks the component, not the `Theme::TitleBar` held in `bar`.
    bar.root.Add<tarnhill::TitleBar>().coinsText = bar.trailing.GetInChildren<Text>();
}

/// A section's composed texts are written once, so one that lay under the settings may be in the old language.
class RebuildSectionInNewLanguage : public Component {
    void OnStart() override {
        Scenes::OnUnloaded().Subscribe(this, [this](const std::string& scene) {
            const std::string& current = Vantrel::GlobalLocalisation::Language();
            // The exchange is reached just when the settings close. Going from "en" to "de" it
            // returns "en" and stores "de", so the section is rebuilt; closing the settings again
            // without a change finds "de" twice and returns.
            if (scene != "Settings" || std::exchange(language, current) == current) return;
            Scenes::Unload(*MenuBottomToggle::currentLoadedMenuScene);
            Scenes::Load(*MenuBottomToggle::currentLoadedMenuScene, LoadMode::Additive);
        });
    }

    // Starts as the language in force when the bars are built, to which the first closing of the
    // settings is compared.
    std::string language = Vantrel::GlobalLocalisation::Language();
};

void AddUpdatePopup(SceneObject& root) {
    const Dialogs::Parts parts =
        Dialogs::MakeMessage(root, {.title = "Update.Title", .icon = "system_update", .fixedText = "Update.Text"});
    Dialogs::AddAnswer(parts, "Later", "Menu.Later", DialogResultType::Cancel, kSlate);
    Dialogs::AddAnswer(parts, "Update", "Update.Now", DialogResultType::Ok);
    // The back key ends the dialog as a cancel, the same result that "Later" carries.
    parts.panel.Add<BackKeyCapture>(Call(parts.dialog, &Vantrel::DialogInstance::DoneCancel));
    root.Add<ShowUpdatePopUp>();
}

}  // namespace

void BuildHomeMenu(Scene& scene) {
    Dialogs::AddDialogManager(scene);
    AddBackdrop(AddCanvas(scene, "Background"));
    SceneObject& bars = AddCanvas(scene, "Bars", kOrderBars);
    bars.Add<CanvasGroup>();
    bars.Add<RebuildSectionInNewLanguage>();
    AddTopBar(bars);
    MenuParts::AddBackFunction<MenuBackButtonFunction>(scene).MenuButtons = AddBottomBar(bars);
    AddUpdatePopup(scene.Add("UpdatePopup"));
    scene.Add("LevelTables").Add<OnMenuLoadLevelData>();
}

}  // namespace tarnhill
