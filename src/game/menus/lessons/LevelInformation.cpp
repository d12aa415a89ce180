/*
 * Fills small texts about the selected level and decides whether to announce the next difficulty.
 * The progression panel computes its numbers once, on creation; the later check and the display
 * read those fields and do not refresh them.
 */
#include "game/menus/lessons/LevelInformation.h"

#include "engine/ui/Text.h"
#include "framework/core/GameManager.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/Wording.h"
#include "game/level/LevelSupport.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

void LevelProgrssionPanel::OnCreate() {
    instance = this;
    const TarnhillLevel* lesson = TarnhillLevel::Selected();
    // Leaving here keeps the remaining count at 0, so `isShowingRemainingLevels` answers false.
    if (!IsLessonMode() || !lesson) return;
    currentDifficulty = lesson->Difficulty;
    if (currentDifficulty != TARNHILLDIFFICULTY::EXPERT) {
        nextDiffficulty = static_cast<TARNHILLDIFFICULTY>(static_cast<int>(currentDifficulty) + 1);
    }
    currentLevelNumber = QelGameConstants::CurrentLevelNumber();
    // If the difficulty ends at level 40 and the current level is 37, 3 remain; on level 40 itself
    // the result is 0 and nothing is announced.
    remainingLevelsForDifficulty =
        LevelDataManager::instance->GetLastLevelNumberForDifficulty(currentDifficulty) - currentLevelNumber;
}

bool LevelProgrssionPanel::isShowingRemainingLevels() const {
    if (!IsLessonMode() || currentDifficulty == TARNHILLDIFFICULTY::EXPERT) return false;
    if (QelGameConstants::DifficultyUnlocked(nextDiffficulty)) return false;
    return remainingLevelsForDifficulty > 0 && remainingLevelsForDifficulty <= QelGameConstants::RemainingLevelsToShow;
}

void LevelProgrssionPanel::SetupChapterPanelDisplay() {
    TarnhillChapterTitle->text =
        Vantrel::GlobalLocalisation::FormatTextOrKey("Progression.Title", {ChapterCaption(NameOf(nextDiffficulty))});
    const std::string caption = TarnhillChapterLevelCaption.FormatValue({remainingLevelsForDifficulty});
    // The singular is made by replacing the capitalised English word, so a caption without
    // "LEVELS" stays as it is.
    TarnhillChapterLevelText->text =
        remainingLevelsForDifficulty > 1 ? caption : ReplaceAll(caption, "LEVELS", "LEVEL");
    for (int index = 0; index < std::ssize(ChapterLevelImages); ++index) {
        // The first difficulty has no image, so the one with value 2 shows image 1 and hides the
        // rest.
        ChapterLevelImages[index]->SetActive(static_cast<int>(nextDiffficulty) == index + 1);
    }
}

void ShowLevelRewardValue::OnStart() {
    if (const Vantrel::Level* level = Vantrel::GameManager::SelectedLevel()) {
        Owner().Require<Text>().text = "Coin " + std::to_string(level->CoinTarget);
    }
}

void ShowSelectedLevelNumberForSelectedWorld::Refresh() {
    // Counts from 1 within the mode: if its numbers start at 101, level 105 is shown as 5.
    const int number = SelectedLevelNumber() - LevelNumbersOf(QelGameConstants::gameMode).Min + 1;
    Owner().Require<Text>().text = std::to_string(number);
}

}  // namespace tarnhill
