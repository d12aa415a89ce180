/*
 * Registers the development scenes: four level pickers, a tester for the interim screen, and a
 * yard of crates with debugging buttons. A tap in a picker runs the tool's own preparation, which
 * leaves a ToolRun that outlives scene loads, and then creates a loader for the chosen level. From
 * then on the ToolRun hears of each loaded scene: it gives a level the tool's aids, leads the end
 * screen on to the next level if the tool runs through them, and destroys itself when the title or
 * the home menu opens.
 */
#include "content/tools/ToolScenes.h"

#include "content/boot/GameItems.h"
#include "content/levels/LevelFile.h"
#include "content/lighting/LightingPresets.h"
#include "content/menus/MenuParts.h"
#include "content/menus/MenuScenes.h"
#include "content/older/OlderScreens.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/level/sequence/LevelChoice.h"
#include "game/menus/older/GameOverHandler.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"
#include "tools/CarFallTest.h"
#include "tools/CarLevelTest.h"
#include "tools/Nl_DragObject.h"
#include "tools/TestAids.h"

namespace tarnhill {
namespace {

using namespace Theme;

// Tools that run in levels ----------------------------------------------------------------------------------------

/// Adds a button "Level_N" for every level. `prepare` runs when one is tapped, before the level loads.
void AddLevelPicker(Scene& scene, const char* title, const char* hint, const Action& prepare) {
    SceneObject& canvas = AddCanvas(scene);
    AddBackdrop(canvas, Backdrop::Plain);
    AddTitleBar(canvas, Literal(title));
    AddLabel(canvas, "Hint", Literal(hint), TopBand(kTitleBarHeight, 70, kMargin), kBody.In(kWhite));
    SceneObject& grid = AddGrid(canvas, "Levels", Center(0, -76, 1200, 480), 12, {86, 66}, 14);
    for (int number : LevelFile::Numbers()) {
        // The tap comes after this function has returned, so the number and the preparation are
        // copied into the action. The grid belongs to the scene and is held by reference.
        const auto start = [&grid, number, prepare] {
            // With the grid hidden, a second tap can't create a second loader while the first is
            // at work.
            grid.SetActive(false);
            // ToolRun::OnCreate reads runsThroughLevels, which is set after Begin has returned,
            // and the loader's fields are likewise filled after Add. These values must be in place
            // before the components start, so keep both steps inside the scope.
            const BuildScope building;
            prepare();
            auto& loader = SceneObject::Create("LevelTestLoader").Add<LevelTestLoader>();
            loader.LevelToLoad = number;
            loader._gameMode = ModeOfLevel(number);
            loader._gameScope = {"GameManager", AddGameManager};
        };
        const std::string text = std::to_string(number);
        AddButton(grid, "Level_" + text, Literal(text), Fill(), start,
                  number > LevelFile::kLastLesson ? kOrange : kGreen);
    }
}

/// An object that lasts from level to level, until the title or the home menu opens.
class ToolRun : public Component {
public:
    std::function<void(Scene&)> onLevelLoaded;
    /// Leads the end screen's next button through all levels, locked or not.
    bool runsThroughLevels = false;

    static ToolRun& Begin() { return SceneObject::Create("ToolRun").Add<ToolRun>(); }

private:
    void OnCreate() override {
        // The object must survive the unloading of the picker's scene, or it would be gone before
        // the first level arrives.
        Owner().KeepAcrossLoads();
        if (runsThroughLevels) EnterOlderFlow();
        Scenes::OnLoaded().Subscribe(this, [this](Scene& scene, LoadMode) { SceneLoaded(scene); });
    }

    void SceneLoaded(Scene& scene) {
        if (scene.Name() == "Intro" || scene.Name() == "Menu") Owner().Destroy();
        if (scene.Name().starts_with("Level_") && onLevelLoaded) onLevelLoaded(scene);
        if (scene.Name() != "GameOver" || !runsThroughLevels || !GameOverHandler::inst) return;
        // Earlier subscribers are removed first; otherwise the button would run them as well as
        // this load.
        GameOverHandler::inst->onNextLevel.Clear();
        GameOverHandler::inst->onNextLevel.Subscribe(this, [this] { LoadNextLevel(); });
    }

    // The search takes the first number greater than that of the selected level, so
    // LevelFile::Numbers() has to be in ascending order. With levels 1, 2 and 5, a run goes from 2
    // to 5, so gaps do no harm. After 5 nothing is left, and the run ends.
    void LoadNextLevel() {
        const std::vector<int> numbers = LevelFile::Numbers();
        const auto next = std::ranges::upper_bound(numbers, SelectedLevelNumber());
        if (next != numbers.end()) return LevelTestLoader::Load(*next, ModeOfLevel(*next));
        Log::Info("The last level has been tested");
        Owner().Destroy();
    }
};

// The harness sits on the run's own object, so it lasts from level to level and goes when the run
// ends.
template <class Harness>
void BeginRunThroughLevels() {
    ToolRun& run = ToolRun::Begin();
    run.runsThroughLevels = true;
    run.Owner().Add<Harness>();
}

void AddCheatButtons(SceneObject& canvas) {
    auto& cheats = canvas.Add<CheatButton>();
    SceneObject& row = AddRow(canvas, "Cheats", Top(0, kBannerHeight + 8, 300, 52));
    AddButton(row, "Win", Literal("Win"), Sized(120, 52), Call(cheats, &CheatButton::WIN), kPurple);
    AddButton(row, "GiveCoins", Literal("+ Coins"), Sized(140, 52), Call(cheats, &CheatButton::GiveCoins), kPurple);
}

// The name and the hint are captured as bare pointers and read when the scene is built, so pass
// string literals or other text that lasts as long as the registration. The name is also the
// picker's title.
void RegisterLevelTool(const char* name, const char* hint, Action prepare) {
    Scenes::Register(name, [=](Scene& scene) { AddLevelPicker(scene, name, hint, prepare); });
}

// Other aids ------------------------------------------------------------------------------------------------------

void BuildInterimTester(Scene& scene) {
    // Set before the screen is built, so that it finds a result even if no level has been won. A
    // count other than 0 is kept.
    if (QelGameConstants::currentStarCount == 0) QelGameConstants::currentStarCount = 3;
    BuildInterimScreen(scene);
    SceneObject& canvas = AddCanvas(scene, "Tester", kOrderOverlay);
    SceneObject& panel = AddPanel(canvas, "Info", TopLeft(kMargin, 160, 380, 180), kGlass);
    auto& tester = panel.Add<InterimTester>();
    tester.testinfo = AddLabel(panel, "Text", Literal(), TopBand(10, 80, 16), kLabel.In(kWhite));
    AddButton(panel, "Reload", Literal("Reload"), Bottom(0, 20, 200, 56), Call(tester, &InterimTester::SimulateInterim),
              kPurple);
    AddButton(
        canvas, "ShowInfo", Literal("Test info"), TopLeft(kMargin, kTitleBarHeight, 180, 52),
        [&panel] { panel.SetActive(true); }, kPurple);
}

void AddCrates(Scene& scene) {
    scene.Add("Lighting").Add<SceneLighting>(LightingPresets::Day());
    SceneObject& ground = scene.Add("Ground");
    ground.Add<MeshRenderer>(MeshBuilder().Paint(kSlate).Panel({}, {600, 600}, kUp).Build()).castShadows = false;
    ground.Add<PlaneCollider>();
    for (float x : {0.f, -2.f, 2.f}) {
        // A crate is 1 high and centred on its origin, so at a height of 0.5 its base rests on the
        // ground.
        SceneObject& crate = scene.Add("Crate", {x, 0.5f, 0});
        crate.Add<MeshRenderer>(MeshBuilder().Paint(kAmber).BevelledBox({}, Vec3{1}, 0.05f).Build());
        crate.Add<BoxCollider>();
        crate.Add<Rigidbody>().mass = 20;
        crate.Add<Nl_DragObject>();
    }
    SceneObject& eye = scene.Add("Main Camera", {0, 2.5f, -6});
    eye.tag = Camera::kMainTag;
    eye.LookAt({0, 0.5f, 0});
    eye.Add<Camera>();
}

void BuildTestAids(Scene& scene) {
    AddCrates(scene);
    SceneObject& aids = scene.Add("Aids");
    aids.Add<TestCompression>();
    aids.Add<Caltime>().besttime = 30;
    auto& invoker = aids.Add<Invoker>();

    SceneObject& canvas = AddCanvas(scene);
    MenuParts::AddBalances(AddTitleBar(canvas, Literal("TestAids")).trailing, false);
    AddCheatButtons(canvas);
    AddButton(canvas, "DownloadComplete", Literal("Log a download"), BottomRight(kMargin, kMargin, 260, 56),
              Call(invoker, &Invoker::DownloadComplete), kPurple);
    AddLabel(canvas, "Hint",
             Literal("Left Alt + right mouse button: carry a crate. Left Alt + arrows: turn it.\n"
                     "A: clear the cache of car packages."),
             BottomLeft(kMargin, kMargin, 940, 76), kLabel.Outlined().AlignLeft());
}

}  // namespace

void RegisterToolScenes() {
    RegisterLevelTool("LevelTestLoader", "Opens a level, locked or not, with a win button and a coin button.", [] {
        // The canvas is added to the level's own scene, so the buttons are built again for each
        // level that loads.
        ToolRun::Begin().onLevelLoaded = [](Scene& level) {
            const BuildScope building;
            AddCheatButtons(AddCanvas(level, "Cheats", kOrderOverlay));
        };
    });
    // Unlike the harnesses of the two tools below, this one is put into the level's scene, so each
    // loaded level gets a new one.
    RegisterLevelTool(
        "CarLevelTest", "In the level: 0 starts again, 1 tries the next spot, L measures the next spot.",
        [] { ToolRun::Begin().onLevelLoaded = [](Scene& level) { level.Add("Test").Add<CarLevelTest>(); }; });
    RegisterLevelTool("CarLevelTestAuto", "Measures every spot, from the chosen level to the last.",
                      BeginRunThroughLevels<CarLevelTestAuto>);
    RegisterLevelTool("CarFallTest", "In the level, T drops every car, and then does so in each later level.",
                      BeginRunThroughLevels<CarFallTest>);
    Scenes::Register("InterimTester", BuildInterimTester);
    Scenes::Register("TestAids", BuildTestAids);
}

}  // namespace tarnhill
