#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/items/ShowGameItemInfo.h"
#include "framework/ui/localisation/LocalisableText.h"
#include "game/state/GameEnums.h"
#include "game/state/Setting.h"

namespace tarnhill {

class Text;

/// Works out, when it is created, how many lessons remain before the next difficulty.
class LevelProgrssionPanel : public Component {
public:
    static constexpr Setting<bool> isLevelEndFreeGiftShown{"isLevelEndFreeGiftShown", false};
    static inline Ref<LevelProgrssionPanel> instance;

    Ref<SceneObject> TarnhillChapterPanel;
    Ref<Text> TarnhillChapterTitle, TarnhillChapterLevelText;
    Vantrel::LocalisableText TarnhillChapterLevelCaption;  ///< Filled with the number of levels left.
    std::vector<Ref<SceneObject>> ChapterLevelImages;      ///< One for each difficulty after the first.

    int currentLevelNumber = 0;
    int remainingLevelsForDifficulty = 0;
    TARNHILLDIFFICULTY currentDifficulty = TARNHILLDIFFICULTY::NOVICE;
    TARNHILLDIFFICULTY nextDiffficulty = TARNHILLDIFFICULTY::NOVICE;

    /// Whether the next difficulty is still closed, and only a few lessons away.
    bool isShowingRemainingLevels() const;
    void SetupChapterPanelDisplay();

private:
    void OnCreate() override;
};

/// Writes the selected level's coin target into the text on its object.
class ShowLevelRewardValue : public Component {
    void OnStart() override;
};

/// Writes the selected level's number within its mode into the text on its object.
class ShowSelectedLevelNumberForSelectedWorld : public Component {
    void OnCreate() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    void OnStart() override { Refresh(); }
    void Refresh();
};

/// The game's level information text; it adds nothing to the framework's.
class ShowLevelInfoMod : public Vantrel::ShowLevelInfo {};

}  // namespace tarnhill
