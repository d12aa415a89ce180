#pragma once

#include "content/theme/Theme.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Slider.h"
#include "game/menus/navigation/BackFunctions.h"
#include "game/state/GameEnums.h"

/// What several menu screens are made of, beyond the theme.
namespace tarnhill::MenuParts {

/// The home menu's bars. A section keeps its controls between them.
inline constexpr float kBottomBarHeight = 104;
inline constexpr Theme::Place kSectionArea = Theme::Fill(0, kBottomBarHeight, 0, Theme::kTitleBarHeight);

Color ColorOf(TARNHILLDIFFICULTY difficulty);

/// Writes `source` into the text every frame.
void KeepShowing(Text& text, std::function<std::string()> source);
void StopShowing(Text& text);
/// Adds the pills "Coins", "Blueprints" and "Keys" to a title bar's trailing row. With `opensShop` each is a button.
void AddBalances(SceneObject& row, bool opensShop = true);
/// The XP badge, as large as its place. Returns the text for the level's number.
Text& AddXpBadge(SceneObject& parent, const Theme::Place& place);
/// A bar that is a slider from 0 to 1, with the hidden child "Glow".
Slider& AddXpBar(SceneObject& parent, const Theme::Place& place);

/// A title bar whose back button acts as the back key.
Theme::TitleBar AddTitleBarWithBack(SceneObject& canvas, Theme::Words title);
/// Gives the screen its back function, which also takes the back key over again after a screen added above it.
template <class Function = BackButtonFunction>
Function& AddBackFunction(Scene& scene, std::string leadsTo = {}) {
    SceneObject& object = scene.Add("BackFunction");
    object.Add<ReclaimBackEvent>();
    auto& function = object.Add<Function>();
    function.SceneName = std::move(leadsTo);
    return function;
}

}  // namespace tarnhill::MenuParts
