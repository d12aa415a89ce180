/*
 * Builds the level lists of the older menus, along with the seasons screen and a carousel of
 * free-drive modes. A list is described by a filter over the level files: `ListLevels` turns the
 * matching files into entries, and `AddPanels` spreads these over sliding panels of ten. The
 * buttons come in two kinds that share one look, made by `AddLevelButton`; one is given its
 * level's progress directly, the other reads it from storage. `AddListScreen` supplies the common
 * frame and the `LevelSelect` controller. Registration just stores the recipe, so files and
 * progress are read afresh whenever a list scene is built.
 */
#include "content/levels/LevelFile.h"
#include "content/older/OlderParts.h"
#include "content/theme/Controls.h"
#include "engine/animation/Animator.h"
#include "framework/core/GameManager.h"
#include "game/level/sequence/LevelChoice.h"
#include "game/menus/older/LevelButtons.h"
#include "game/menus/older/LevelSelect.h"
#include "game/menus/older/ListWidgets.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill::OlderParts {
namespace {

using namespace Theme;
using Screen = LevelSelect;
using Filter = std::function<bool(const LevelFile&)>;

constexpr int kColumns = 5;
constexpr int kLevelsPerPanel = 10;
constexpr Vec2 kButtonSize{176, 176};
// Sized to hold a full panel exactly: five buttons of 176 with four gaps of 20 make 960, and two
// rows with one gap make 372.
constexpr Place kPanelPlace = Center(0, 10, 960, 372);

/// One level of a list.
struct Entry {
    // Identifies the level in files, stored progress and scene names, and is the figure drawn on
    // the button.
    int number;
    // The level's place as its file gives it, used here to find the scene that starts it.
    int place;
    int stars;
    bool isOpen;
};

/// A list's first level is always open.
std::vector<Entry> ListLevels(const Filter& belongs) {
    std::vector<Entry> entries;
    // The order of `Numbers` becomes the order of the buttons, and it also decides which level
    // counts as the first.
    for (int number : LevelFile::Numbers()) {
        const LevelFile file = LevelFile::Read(number);
        if (!belongs(file)) continue;
        auto& chapters = Vantrel::GameManager::Instance()->Worlds();
        // Worlds are numbered one above the mode's value, so a mode of value 0 is found under 1.
        // The results are used without a check, so a level file needs a matching level in that
        // world.
        const Vantrel::Level& level = *chapters.GetItem(static_cast<int>(file.Mode()) + 1)->Levels().GetItem(number);
        // `entries` is still empty when the first match is judged, which opens that level whatever
        // its own progress says. The first match depends on the filter, so a level can be open in
        // one list and locked in another.
        entries.push_back({number, file.Place(), level.StarsWonCount(), entries.empty() || level.IsUnlocked()});
    }
    return entries;
}

// Level buttons ---------------------------------------------------------------------------------------------------

/// A level button's look, which either of the two components then takes charge of.
struct ButtonParts {
    // The references point into the scene, so the struct is meant for use right after the button
    // is made, not for keeping.
    SceneObject& root;
    SceneObject& number;
    SceneObject& lock;
    std::array<Ref<Image>, 3> stars;
};

// With `atOnce` false, an empty state goes in first, so the animator starts there and the button
// rests until "pingpong" is played.
void AddBeckoning(SceneObject& button, bool atOnce) {
    auto states = std::make_shared<AnimatorController>();
    if (!atOnce) states->AddState("still");
    states->AddState("pingpong", {.length = 1.1f, .loop = true, .pose = [](SceneObject& root, float phase) {
                                      // Over one loop the scale runs 1, 1.04, 1, 0.96 and back to
                                      // 1, so the end meets the beginning without a jump.
                                      root.SetLocalScale(Vec3{1 + 0.04f * std::sin(2 * kPi * phase)});
                                  }});
    button.Add<Animator>(states);
}

// The lock and the stars overlap at the foot of the button and both are left visible here. The
// component added afterwards has to show the one and hide the other.
ButtonParts AddLevelButton(SceneObject& panel, std::string name, const Entry& level, Action onClick) {
    SceneObject& root = AddShape(panel, std::move(name), Sized(kButtonSize.x, kButtonSize.y), kGreen, 24).Owner();
    root.Require<Image>().borderWidth = 3;
    MakeButton(root, std::move(onClick));
    ButtonParts parts{
        root,
        AddLabel(root, "Number", Literal(std::to_string(level.number)), TopBand(20, 84), kDisplay.In(kWhite)).Owner(),
        AddPicture(root, "lock", Art::kLock, Bottom(0, 14, 60, 60)).Owner(),
    };
    for (int index = 0; index < 3; ++index) {
        // Left to right at -50, 0 and 50; both kinds of button rely on this order when they take
        // the stars over.
        parts.stars[index] = AddPicture(root, "Star", Art::kEmptyStar, Bottom(50.f * (index - 1), 20, 46, 46));
    }
    return parts;
}

/// Locks or unlocks the button once its `LevelStatus` has started.
class ApplyLock : public Component {
public:
    explicit ApplyLock(bool open) : isOpen(open) {}

private:
    // Looks up its sibling without a check, so it belongs on a button that already has a
    // `LevelStatus`.
    void OnStart() override { isOpen ? Sibling<LevelStatus>()->Unlock() : Sibling<LevelStatus>()->Lock(); }

    bool isOpen;
};

void AddStatusButton(SceneObject& panel, Screen& screen, const Entry& level) {
    // The scene name is worked out now and bound to the click, so the button needs nothing from
    // the entry later on.
    const std::string scene = Screen::EntryScene(ModeOfLevel(level.number), level.place);
    const ButtonParts parts =
        AddLevelButton(panel, "Level_" + std::to_string(level.number), level, Call(screen, &Screen::StartLevel, scene));
    AddBeckoning(parts.root, true);
    auto& status = parts.root.Add<LevelStatus>();
    status.stars = level.stars;
    status.star = {parts.stars[0]->Owner(), parts.stars[1]->Owner(), parts.stars[2]->Owner()};
    status.StarON = Sprite::Load(Art::kStar);
    status.StarOff = Sprite::Load(Art::kEmptyStar);
    // Added after `LevelStatus`, so that the status starts first and its own start does not undo
    // the lock.
    parts.root.Add<ApplyLock>(level.isOpen);
}

/// This kind reads its own stored progress, so the level's is copied there.
void AddStoredProgressButton(SceneObject& panel, Screen&, const Entry& level) {
    // Written before the component that reads it is added. An open level with two stars is stored
    // as `kOpen + 2`, a closed one as `kClosed` without its stars. Building the list overwrites
    // the old value, so the level's own progress wins over this copy.
    Stored::Write(SelectLevelButtons::ProgressKey(level.number),
                  level.isOpen ? SelectLevelButtons::kOpen + level.stars : SelectLevelButtons::kClosed);
    // Captures the number by value, because the entry belongs to a list that is gone once the
    // scene is built. The click selects the level and notes its scene, but loads nothing itself.
    const ButtonParts parts = AddLevelButton(panel, std::to_string(level.number), level, [number = level.number] {
        SelectLevel(number);
        QelGameConstants::LevelSceneToLoad = "Level_" + std::to_string(number);
    });
    AddBeckoning(parts.root, false);
    auto& button = parts.root.Add<SelectLevelButtons>();
    button.myButtonNumber = level.number;
    button.star = Sprite::Load(Art::kStar);
    // Unpacks the array into three separate fields, from left to right.
    std::tie(button.star1, button.star2, button.star3) = std::tuple_cat(parts.stars);
    button.locksprite = parts.lock;
    button.text = parts.number;
}

// Sliding panels --------------------------------------------------------------------------------------------------

AnimatorControllerPtr SlideStates() {
    // Far more than the panel's width of 960, so a panel that has slid away is off the screen.
    constexpr float kAway = 1700;
    auto states = std::make_shared<AnimatorController>();
    const auto add = [&](const char* name, float from, float to) {
        states->AddState(name,
                         {.length = LevelSelectionAnim::kSlideSeconds, .pose = [=](SceneObject& root, float phase) {
                              // Moves the panel in a straight line: halfway through "slideOutLeft"
                              // it stands at -850. "still" runs from 0 to 0 and so holds the panel
                              // in the middle.
                              root.SetLocalPosition(kRight * Lerp(from, to, phase));
                          }});
    };
    // The states are known by these names, capitals included, so "SlideOutRight" must keep its odd
    // spelling in step with whatever plays it.
    add("still", 0, 0);
    add("slideOutLeft", 0, -kAway);
    add("SlideOutRight", 0, kAway);
    // Left and right name the side a panel comes from or goes to: this one starts at 1700 and
    // moves left to the middle.
    add("slideInRight", kAway, 0);
    add("slideInLeft", -kAway, 0);
    return states;
}

using ButtonBuilder = void (*)(SceneObject&, Screen&, const Entry&);

void AddPanels(SceneObject& area, Screen& screen, const std::vector<Entry>& levels, ButtonBuilder addButton) {
    // An empty list gets neither panels nor arrows. It also keeps the code below from making a
    // slider with nothing to slide.
    if (levels.empty()) return;
    auto& slides = area.Add<LevelSelectionAnim>();
    for (std::size_t index = 0; index < levels.size(); ++index) {
        // A new panel begins at levels 0, 10, 20 and so on: 23 levels give panels of 10, 10 and 3,
        // of which the first starts visible.
        if (index % kLevelsPerPanel == 0) {
            // Counts the whole list, not the panel: a list of three gets three columns, while the
            // last two of twelve still sit in a grid of five.
            const int columns = std::min<int>(kColumns, std::ssize(levels));
            SceneObject& panel = AddGrid(area, "Panel", kPanelPlace, columns, kButtonSize, 20);
            panel.Add<Animator>(SlideStates());
            panel.SetActive(index == 0);
            slides.panels.push_back(panel);
        }
        // The newest panel is the right one, because it was added just before its first button.
        addButton(*slides.panels.back(), screen, levels[index]);
    }
    slides.left = AddIconButton(area, "Left", "chevron_left", Left(kMargin, 10, 84, 120),
                                Call(slides, &LevelSelectionAnim::Leftbutton));
    slides.right = AddIconButton(area, "Right", "chevron_right", Right(kMargin, 10, 84, 120),
                                 Call(slides, &LevelSelectionAnim::RightBtn));
    // With a single panel there is nowhere to slide to, so both arrows are hidden.
    for (Button* arrow : {slides.left, slides.right}) arrow->Owner().SetActive(slides.panels.size() > 1);
}

// The screens -----------------------------------------------------------------------------------------------------

struct ListScreen {
    // These refer to objects in the scene and hold for as long as it is loaded.
    SceneObject& canvas;
    SceneObject& area;  ///< Below the popups.
    Screen& controller;
};

// `goBack` can be a handler of the screen or a free function that takes it, which lets a list
// return to another menu without a new handler.
ListScreen AddListScreen(Scene& scene, Words title, const std::function<void(Screen&)>& goBack = &Screen::BackButton) {
    SceneObject& canvas = AddCanvas(scene);
    auto& screen = canvas.Add<Screen>();
    const TitleBar bar = AddFrame(canvas, std::move(title), Call(screen, goBack));
    screen.CarOnGarageBtn = AddBalanceAndButtons(bar, screen, Call(screen, &Screen::GarageBtn));
    // Made before the popup below, so that whatever a list adds to it later still lies beneath.
    SceneObject& area = AddGroup(canvas, "List");

    Button& light = AddButton(area, "Light", Literal("Day"), Bottom(0, kMargin, 200, kButtonHeight),
                              Call(screen, &Screen::LightOnOff), kAmber);
    screen.LightButton = light.Owner();
    screen.LightText = light.Owner().GetInChildren<Text>();
    // The Later button reads the field on the click, by which time this assignment is done.
    screen.noInternetPopup =
        AddQuestion(canvas, "NoInternet", "NoInternetPopup.Title", Literal(), "hud/cone",
                    {{"Later", "Menu.Later", [&screen] { screen.noInternetPopup->SetActive(false); }}});
    // The popup's text starts empty, and the controller gets hold of it here to write the message.
    // The path depends on the names that `AddQuestion` gives its children.
    screen.gracePlayMsg = screen.noInternetPopup->Find("Panel/Text")->Require<Text>();
    return {canvas, area, screen};
}

void BuildSeasons(Scene& scene) {
    const auto [canvas, area, screen] = AddListScreen(scene, "Older.Seasons");
    // Captured under a new name, because a structured binding cannot be captured directly in
    // C++17.
    const auto on = [&screen = screen](void (Screen::*handler)()) { return Call(screen, handler); };
    SceneObject& row = AddRow(area, "Cards", Center(0, 0, 800, kCardSize.y), 32);
    // The card goes into the row, but the popups need the whole canvas. Opening the card and
    // accepting the congratulation share one handler, since both lead to the same drive; Snow
    // below does likewise.
    AddFeature(canvas, AddCard(row, "Fog", "Older.Fog", "cloud", kSlate),
               {"Fog", "Older.Fog", Screen::kFogKey, 45, screen.fogLockedPopUp, screen.fogUnlockedPopUp,
                screen.fogCongratsPopUp, on(&Screen::FogCongratsTryNow), on(&Screen::FogUnlocked),
                on(&Screen::FogCongratsTryNow), on(&Screen::FogLaterLocked), on(&Screen::FogLater),
                on(&Screen::FogCongratsLater)});
    AddFeature(canvas, AddCard(row, "Snow", "Older.Snow", "ac_unit", kBlue),
               {"Snow", "Older.Snow", Screen::kSnowKey, 60, screen.snowLockedPopUp, screen.snowUnlockedPopUp,
                screen.snowCongratsPopUp, on(&Screen::SnowCongratsTryNow), on(&Screen::SnowUnlocked),
                on(&Screen::SnowCongratsTryNow), on(&Screen::SnowLaterLocked), on(&Screen::SnowLater),
                on(&Screen::SnowCongratsLater)});
}

/// A carousel that shows three of its five cards.
void BuildFreeModes(Scene& scene) {
    // The pitch is the distance from one card to the next, and the carousel is measured in it.
    constexpr float kGap = 40, kPitch = kCardSize.x + kGap;
    const auto [canvas, area, screen] = AddListScreen(scene, "Menu.FreeDrive");
    // A width of 3.3 pitches leaves room for three cards and a little of the next, a hint that
    // there is more.
    ScrollRect& list = AddScrollList(area, "Modes", Center(0, 0, 3.3f * kPitch, kCardSize.y + kGap),
                                     Direction::Horizontal, kGap, kGap / 2);
    const auto add = [&list, &screen = screen](const std::string& name, const char* icon, Color color, int mode) {
        AddCard(list.content->Owner(), name, "Older." + name, icon, color, Call(screen, &Screen::OpenFreeDrive, mode));
    };
    add("Day", "wb_sunny", kAmber, Screen::kDay);
    add("Dusk", "wb_twilight", kOrange, Screen::kDusk);
    add("Night", "nights_stay", kPurple, Screen::kNight);
    add("Fog", "cloud", kSlate, Screen::kFog);
    add("Snow", "ac_unit", kBlue, Screen::kSnow);

    // Free movement without inertia leaves the resting place to the two components below, so the
    // list's own motion does not work against them.
    list.movement = ScrollRect::Movement::Unrestricted;
    list.inertia = false;
    auto& snap = list.Owner().Add<Snap>();
    snap.scroller = list.content;
    // One stop for each way to show three neighbours out of five: 5 - 3 + 1 = 3. At the last, the
    // content has moved two cards to the left and shows the third to the fifth. A sixth card would
    // need a fourth stop.
    snap.snapPoints = {0, -kPitch, -2 * kPitch};
    auto& limiter = list.Owner().Add<ScrollLimiter>();
    limiter.buttonSize = kPitch;
    // This is the number of stops, three, and not that of the five cards.
    limiter.numberOfButtons = static_cast<int>(snap.snapPoints.size());
}

void RegisterList(std::string name, const char* title, Filter belongs, std::function<void(Screen&)> goBack,
                  ButtonBuilder addButton = AddStatusButton) {
    // The lambda outlives this call, so it copies what it needs. `title` is copied as a bare
    // pointer and should therefore be a literal.
    Scenes::Register(std::move(name), [=](Scene& scene) {
        const ListScreen screen = AddListScreen(scene, title, goBack);
        AddPanels(screen.area, screen.controller, ListLevels(belongs), addButton);
    });
}

// The numbers pick levels but do not order them: the buttons follow the order of the level files,
// and a number without a file is left out without notice.
void RegisterChapterList(std::string name, const char* title, std::vector<int> numbers) {
    RegisterList(
        std::move(name), title,
        [numbers](const LevelFile& file) { return std::ranges::count(numbers, file.number) > 0; },
        [](Screen&) { Scenes::Load("Chapters"); }, AddStoredProgressButton);
}

Filter InMode(GameMode mode) {
    return [mode](const LevelFile& file) { return file.Mode() == mode; };
}

Filter InWeather(City::Weather weather) {
    return [weather](const LevelFile& file) { return file.weather == weather; };
}

}  // namespace

// Registered outside this code, unlike the lists below, and leaves by the default `BackButton`.
void BuildLessonList(Scene& scene) {
    const ListScreen screen = AddListScreen(scene, "Menu.Lessons");
    AddPanels(screen.area, screen.controller, ListLevels(InMode(GameMode::Tarnhill)), AddStatusButton);
}

void RegisterLevelLists() {
    // Tests the time of day and not the mode, so a level can turn up here and in its mode's list
    // as well.
    const auto isAtNight = [](const LevelFile& file) { return file.time == City::TimeOfDay::Night; };
    Scenes::Register("LevelSelect_Seasons", BuildSeasons);
    Scenes::Register("LevelSelect_FreeMode", BuildFreeModes);
    RegisterList("LevelSelect_missions", "Older.Challenges", InMode(GameMode::Extreme), &Screen::BackButton);
    RegisterList("LevelSelect_night", "Older.Night", isAtNight, &Screen::BackButton);
    // Fog and snow are reached from the seasons screen, so they go back through a handler of their
    // own.
    RegisterList("LevelSelect_fog", "Older.Fog", InWeather(City::Weather::Fog), &Screen::BackFromSeasons);
    RegisterList("LevelSelect_snow", "Older.Snow", InWeather(City::Weather::Snow), &Screen::BackFromSeasons);
    // Six levels fill one panel: five in the first row, one in the second, and no arrows.
    RegisterChapterList("Parking Levels", "Older.Parking", {1, 6, 13, 22, 44, 49});
    // A list of one level, which as the first of its list is open from the start; the same goes
    // for the time trial.
    RegisterChapterList("Racing Levels", "Older.Racing", {43});
    RegisterChapterList("Time Trial", "Older.TimeTrial", {45});
}

}  // namespace tarnhill::OlderParts
