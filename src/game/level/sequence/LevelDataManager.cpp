/*
 * Moves the player from level to level and computes progress figures from the level lists.
 * Restarting and advancing put a scene name in place and go through the loading screen; the city
 * and the level scene are then loaded together by a delayed routine. The figures are computed
 * afresh at each call, with the lessons filtered by difficulty, so they follow the current unlock
 * and star state.
 */
#include "game/level/sequence/LevelDataManager.h"

#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "framework/core/GameManager.h"
#include "framework/core/items/Level.h"
#include "game/level/LentCar.h"
#include "game/level/sequence/ChapterEntry.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"
#include "game/state/Setting.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {
namespace {

using Vantrel::GameManager;

constexpr float kLoadDelay = 0.1f;

const Vantrel::LevelGameItemManager& LevelsOf(GameMode mode) {
    return GameManager::Instance()->Worlds().Items().at(static_cast<int>(mode))->Levels();
}

// Keeps the order of the chapter's list, which the first and last level number queries rely on.
// Items that aren't a TarnhillLevel are left out.
std::vector<Vantrel::Level*> LessonsOf(TARNHILLDIFFICULTY difficulty) {
    std::vector<Vantrel::Level*> lessons;
    for (Vantrel::Level* level : LevelsOf(GameMode::Tarnhill)) {
        const auto* lesson = dynamic_cast<const TarnhillLevel*>(level);
        if (lesson && lesson->Difficulty == difficulty) lessons.push_back(level);
    }
    return lessons;
}

// Searches from the back, so gaps don't matter: with 1, 2 and 4 unlocked and 3 locked, the result
// is 4.
int LastUnlockedNumber(const std::vector<Vantrel::Level*>& levels, int whenNone) {
    const auto last = std::find_if(levels.rbegin(), levels.rend(), [](auto* level) { return level->IsUnlocked(); });
    return last == levels.rend() ? whenNone : (*last)->Number();
}

}  // namespace

void LevelDataManager::OnCreate() {
    // The last launch may have ended during a lesson that lent a car.
    if (ClaimInstance(instance, *this)) LentCar::GiveBack();
}

void LevelDataManager::RestartLevel() { LoadThroughLoadingScreen(LevelScene, SelectedLevelNumber()); }

void LevelDataManager::LoadNextLevel() {
    Vantrel::LevelGameItemManager& levels = GameManager::Instance()->Levels();
    const Vantrel::Level* next = levels.GetNextItem();
    if (!next || !PassesGraceGate(next->Number())) return;
    LoadThroughLoadingScreen(LevelScene, next->Number());
    // The selection moves only after the gate has let the level through; a refusal above leaves
    // the current level selected.
    levels.SelectNext();
}

void LevelDataManager::LoadNextLogicalLevel() {
    Vantrel::LevelGameItemManager& levels = GameManager::Instance()->Levels();
    if (Vantrel::Level* furthest = levels.GetItem(GetLastUnlockedLevel(QelGameConstants::gameMode))) {
        levels.SetSelected(furthest);
        furthest->UpdatePlayerPrefs();
        Stored::Save();
    }
    const Vantrel::Level* next = levels.GetNextItem();
    // Once the furthest unlocked level is selected, the level after it is normally locked, so
    // RestartLevel starts the selected one. That path doesn't pass the grace gate.
    next && next->IsUnlocked() ? LoadNextLevel() : RestartLevel();
}

void LevelDataManager::LoadLevelForLoading(std::string levelScene) {
    StartRoutine(LoadCityWith(std::move(levelScene)));
}

Routine LevelDataManager::StartSceneCo(int levelnum) { return LoadCityWith(FormatComposite(LevelScene, {levelnum})); }

// Takes the name by value: the routine resumes after the delay, when a caller's string, such as
// the temporary from StartSceneCo, would be gone. The city goes first because the level is added
// to it.
Routine LevelDataManager::LoadCityWith(std::string levelScene) {
    co_await Seconds(kLoadDelay);
    Scenes::Load("Roadsign_City");
    Scenes::Load(levelScene, LoadMode::Additive);
}

int LevelDataManager::GetLastUnlockedLevel(GameMode mode) const {
    return LastUnlockedNumber(LevelsOf(mode).Items(), 0);
}

int LevelDataManager::GetLastUnlockedLevelRelative(GameMode mode) const {
    // In a chapter whose numbers begin at 101, level 105 is place 5.
    return GetLastUnlockedLevel(mode) - LevelNumbersOf(mode).Min + 1;
}

int LevelDataManager::GetTotalLevelsForDifficulty(TARNHILLDIFFICULTY d) const {
    return static_cast<int>(LessonsOf(d).size());
}

int LevelDataManager::GetTotalStarsWonForDifficulty(TARNHILLDIFFICULTY d) const {
    int stars = 0;
    for (const Vantrel::Level* lesson : LessonsOf(d)) stars += lesson->StarsWonCount();
    return stars;
}

int LevelDataManager::GetTotalLevelsWonForDifficulty(TARNHILLDIFFICULTY d) const {
    // A lesson counts as won from its first star.
    return static_cast<int>(
        std::ranges::count_if(LessonsOf(d), [](auto* lesson) { return lesson->StarsWonCount() > 0; }));
}

int LevelDataManager::GetFirstLevelNumberForDifficulty(TARNHILLDIFFICULTY d) const {
    const auto lessons = LessonsOf(d);
    return lessons.empty() ? 0 : lessons.front()->Number();
}

int LevelDataManager::GetLastLevelNumberForDifficulty(TARNHILLDIFFICULTY d) const {
    const auto lessons = LessonsOf(d);
    return lessons.empty() ? 0 : lessons.back()->Number();
}

int LevelDataManager::GetLastUnlockedLevelRelativeForDifficulty(TARNHILLDIFFICULTY d) const {
    // The fallback 1 is a level number, not a place, so it goes through the same conversion as a
    // found level.
    return LastUnlockedNumber(LessonsOf(d), 1) - LevelNumbersOf(GameMode::Tarnhill).Min + 1;
}

}  // namespace tarnhill
