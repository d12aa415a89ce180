/*
 * Presents one difficulty as a button with its star progress or its lock, and remembers the choice
 * when the player opens it. The choice lives in a framework variable that `ChosenDifficulty` reads
 * back, so the glow and other screens agree on it.
 */
#include "game/menus/lessons/TarnhillDifficultyButton.h"

#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManager.h"
#include "game/Wording.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/menus/home/MenuBottomToggle.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

constexpr int kStarsPerLevel = 3;

Vantrel::Variables& RootVariables() { return Vantrel::GameManager::Instance()->Variables; }
Vantrel::IntVariable* DifficultyVariable() { return RootVariables().GetInt("TarnhillDifficulty"); }

}  // namespace

TARNHILLDIFFICULTY ChosenDifficulty() {
    // A missing variable counts as the difficulty with value 0.
    return static_cast<TARNHILLDIFFICULTY>(DifficultyVariable() ? DifficultyVariable()->Value : 0);
}

void TarnhillDifficultyButton::OnCreate() {
    // Keeps the first difficulty open whatever was stored. `OnStart` therefore never looks for a
    // difficulty before it when it builds the lock text.
    QelGameConstants::DifficultyUnlocked(TARNHILLDIFFICULTY::NOVICE) = true;
    Owner().Require<Button>().onClick.Subscribe(this, [this] { OpenTarnhillLevelScene(); });
    Glow->SetActive(ChosenDifficulty() == Adifficulty);
}

void TarnhillDifficultyButton::OnStart() {
    const LevelDataManager& levels = *LevelDataManager::instance;
    const int won = levels.GetTotalStarsWonForDifficulty(Adifficulty);
    const int available = kStarsPerLevel * levels.GetTotalLevelsForDifficulty(Adifficulty);
    DifficultyLabel->text = ChapterCaption(NameOf(Adifficulty));
    starsCollected->text = std::to_string(won) + "/" + std::to_string(available);
    // With 20 levels there are 60 stars to win, so 24 won fill 0.4 of the bar.
    ProgressFill->fillAmount = InverseLerp(0, static_cast<float>(available), static_cast<float>(won));

    const bool unlocked = QelGameConstants::DifficultyUnlocked(Adifficulty);
    Lock->Owner().SetActive(!unlocked);
    starsCollected->Owner().SetActive(unlocked);
    if (unlocked) return;
    const auto previous = static_cast<TARNHILLDIFFICULTY>(static_cast<int>(Adifficulty) - 1);
    LockText->text =
        LocalLocktext.FormatValue({ChapterCaption(NameOf(previous)), levels.GetLastLevelNumberForDifficulty(previous)});
}

void TarnhillDifficultyButton::OpenTarnhillLevelScene() {
    // The button stays subscribed while the difficulty is locked, so the tap has to be refused
    // here.
    if (!QelGameConstants::DifficultyUnlocked(Adifficulty)) return;
    ++KeyedSetting<int>(ToLower(NameOf(Adifficulty)) + "_tap", 0);
    LogChapterSelected();
    // The choice is set, handed to the preferences and saved before the scene loads, because the
    // next screen may read it through `ChosenDifficulty` as it starts.
    if (DifficultyVariable()) DifficultyVariable()->Value = static_cast<int>(Adifficulty);
    RootVariables().UpdatePlayerPrefs("");
    Stored::Save();
    Scenes::Load(SceneToLoad);
}

}  // namespace tarnhill
