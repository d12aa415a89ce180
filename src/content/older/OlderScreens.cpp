#include "content/older/OlderScreens.h"

#include "content/levels/LevelFile.h"
#include "content/levels/LevelScenes.h"
#include "content/older/OlderParts.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneVariants.h"
#include "engine/core/Strings.h"
#include "game/level/sequence/LevelChoice.h"
#include "game/menus/older/LevelSelect.h"
#include "game/menus/startup/Intro.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using namespace Theme;
using namespace OlderParts;

PerLaunch<bool> inOlderFlow{false};
/// Owns the watch on scene loads that ends the flow, for the launch.
PerLaunch<Object> flowWatcher;

void RegisterPictures() {
    Resources::Register<Texture>("Char/maya_happy", [] { return Sprite::Load("instructors/maya_happy").texture; });
}

/// The older screens add a level's scene behind the loading screen, and know no separate city. So under their names
/// each level has a scene that tells the loading screen where to go.
void RegisterEntryScene(GameMode mode, int place, int number, std::string levelScene) {
    Scenes::Register(LevelSelect::EntryScene(mode, place), [=](Scene&) {
        SelectLevel(number, mode);
        QelGameConstants::LevelSceneToLoad = levelScene;
    });
}

void RegisterEntryScenes() {
    for (int number : LevelFile::Numbers()) {
        const LevelFile file = LevelFile::Read(number);
        const bool isFreeDrive = file.Mode() == GameMode::Open_World;
        RegisterEntryScene(file.Mode(), file.Place(), number,
                           isFreeDrive ? "Level_free" : "Level_" + std::to_string(number));
    }
}

void BuildFreeDrive(Scene& scene) {
    // The level controller adds the stars itself, so a set that the older screen has asked for must go.
    Scenes::Unload("StarSpawn");
    SelectLevel(LevelFile::kFreeDrive);
    LevelFile file = LevelFile::Read(LevelFile::kFreeDrive);
    if (LevelSelect::FreeDriveRestartNumber == LevelSelect::kDusk) file.time = City::TimeOfDay::Dusk;
    if (LevelSelect::FreeDriveRestartNumber == LevelSelect::kNight) file.time = City::TimeOfDay::Night;
    BuildLevel(scene, file);
}

void BuildDailyReward(Scene& scene) {
    AddButton(
        AddCanvas(scene, "DailyReward", kOrderSection), "DailyGift", "Menu.Gifts",
        BottomLeft(kMargin, kMargin, 260, 66), [] { Scenes::Load("Rewards", LoadMode::Additive); }, kPurple,
        Art::kGift);
}

void BuildIntroduction(Scene& scene) {
    SceneObject& canvas = AddCanvas(scene);
    AddBackdrop(canvas);
    AddLogo(canvas, Center(0, 120, 800, 275), 1.25f);
    canvas.Add<Introduction>();
}

}  // namespace

void EnterOlderFlow() { inOlderFlow = true; }

void RegisterOlderScreens() {
    RegisterPictures();
    Scenes::Register("Introduction", BuildIntroduction);
    Scenes::Register("Chapters", BuildChapters);
    Scenes::Register("ChapterSelect", BuildChapterSelect);
    Scenes::Register("DailyReward", BuildDailyReward);
    Scenes::Register("Level_free", BuildFreeDrive);
    Scenes::Register("OlderLevelSelect", BuildLessonList);
    Scenes::Register("OlderGameOver", BuildEndScreen);
    RegisterLevelLists();
    RegisterEntryScenes();

    const auto isOlderFlow = [] { return *inOlderFlow; };
    Scenes::AddVariant("LevelSelect", isOlderFlow, BuildLessonList);
    Scenes::AddVariant("GameOver", isOlderFlow, BuildEndScreen);
    Scenes::OnLoaded().Subscribe(&*flowWatcher, [](Scene& scene, LoadMode) {
        if (scene.Name() == "Intro" || scene.Name() == "Menu") inOlderFlow = false;
    });
}

}  // namespace tarnhill
