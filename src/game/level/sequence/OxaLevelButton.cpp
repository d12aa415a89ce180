/*
 * Draws a level's button and starts the level when it is tapped. A tap passes the network checks
 * first, then the level is selected and saved, the play is counted for the chapter, and the
 * loading screen takes over. The display shows the level's place within its chapter rather than
 * its overall number.
 */
#include "game/level/sequence/OxaLevelButton.h"

#include "engine/animation/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManager.h"
#include "framework/core/items/Level.h"
#include "game/level/LevelSupport.h"
#include "game/level/sequence/ChapterEntry.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/Chapters.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"
#include "game/state/Setting.h"

namespace tarnhill {
namespace {

void CountPlayOfChapter() {
    const std::string key = ChapterName(QelGameConstants::gameMode) + "_played";
    const KeyedSetting<int> played{key, 0};
    // Incremented before it is sent, so the reported figure includes this play: a stored 4 goes
    // out as "5".
    ++played;
    QelFirebaseHelper::UserProperty(key, std::to_string(*played));
}

}  // namespace

void OxaLevelButton::OnStart() {
    LevelButton::OnStart();
    LevelButton::SetupDisplay();
}

void OxaLevelButton::SetupDisplay() {
    const Vantrel::Level& level = BoundLevel();
    const GameMode mode = QelGameConstants::gameMode;
    if (LevelStatus) LevelStatus->Owner().SetActive(level.IsUnlocked());
    if (LevelNumber) {
        // World numbers start one above the GameMode values, so world 2 is mode 1. If that chapter
        // begins at 101, level 107 is labelled 7.
        const auto chapter = static_cast<GameMode>(Vantrel::GameManager::Instance()->Worlds().Selected()->Number() - 1);
        LevelNumber->text = std::to_string(level.Number() - LevelNumbersOf(chapter).Min + 1);
    }
    if (auto* levelButtonAnim = Sibling<Animator>()) {
        // Animates just the furthest unlocked level, and not even that one when it ends the
        // chapter. A button with an Animator needs LevelDataManager::instance to exist by now.
        levelButtonAnim->SetEnabled(level.Number() == LevelDataManager::instance->GetLastUnlockedLevel(mode) &&
                                    level.Number() != LevelNumbersOf(mode).Max);
    }
}

void OxaLevelButton::ClickUnlocked() {
    const int number = BoundLevel().Number();
    QelGameConstants::levelFromSource = "level_select";
    if (!PassesGraceGate(number)) return;
    // The gate lets early places through without a network, but the open world needs one for every
    // level, hence the second check.
    if (*QelGameConstants::gameMode == GameMode::Open_World && !Device::IsReachable()) return ShowNoInternetDialog();
    // The claim comes last so that the one-time flag is used up only by a tap on level 1 of the
    // lessons.
    if (IsLessonMode() && number == 1 && ClaimOneTimeFlag("FTUE_tap_level_1")) {
        QelFirebaseHelper::LogFireBaseEvent("ftue_tap_level_1", "chapter_name", "tarnhill", false);
    }
    LoadLevelDirectly();
}

void OxaLevelButton::LoadLevelDirectly() {
    Vantrel::GameManager::Instance()->Levels().SetSelected(BoundLevel().Number());
    // The selection is stored before the scene changes; LoadLevel itself selects and saves
    // nothing.
    BoundLevel().UpdatePlayerPrefs();
    Stored::Save();
    LoadLevel();
}

void OxaLevelButton::LoadLevel() {
    CountPlayOfChapter();
    LoadThroughLoadingScreen(LevelScene, BoundLevel().Number());
}

Routine OxaLevelButton::StartSceneCo() {
    CountPlayOfChapter();
    // Named before the wait, so the target is in place when the loading screen is added on top of
    // the current scene.
    QelGameConstants::LevelSceneToLoad = FormatComposite(LevelScene, {BoundLevel().Number()});
    co_await Seconds(0.2f);
    Scenes::Load("Loading", LoadMode::Additive);
}

}  // namespace tarnhill
