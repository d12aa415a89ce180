#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/ui/localisation/LocalisableText.h"
#include "game/state/GameEnums.h"

namespace tarnhill {

class Image;
class Text;

/// The difficulty whose lessons the player opened last.
TARNHILLDIFFICULTY ChosenDifficulty();

/// One difficulty in the lessons section: its stars, or why it is locked. Its button opens the level selection.
class TarnhillDifficultyButton : public Component {
public:
    TARNHILLDIFFICULTY Adifficulty = TARNHILLDIFFICULTY::NOVICE;
    std::string SceneToLoad;
    Ref<Text> DifficultyLabel;
    Ref<Text> starsCollected;
    Ref<Image> ProgressFill;
    Ref<Image> Lock;
    Ref<Text> LockText;
    /// Filled with the previous difficulty's name and the number of its last level.
    Vantrel::LocalisableText LocalLocktext;
    Ref<SceneObject> Glow;  ///< Marks the chosen difficulty.

    void OpenTarnhillLevelScene();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace tarnhill
