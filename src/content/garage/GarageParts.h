#pragma once

#include "content/theme/Theme.h"
#include "game/state/catalogue/CarProperties.h"

/// What the garage, the shop and the deals have in common.
namespace tarnhill::GarageParts {

/// A round button with a white rim. Returns the image to tint, a child of the button.
Image& AddSwatch(SceneObject& parent, std::string name, const Theme::Place& place);
/// The caption of a button made by `Theme::AddButton`.
Text& LabelOf(const Button& button);
/// A button with a coin, or a video, whose caption is left to code.
Button& AddCoinsButton(SceneObject& parent, const Theme::Place& place, Theme::Action onClick);
Button& AddVideoButton(SceneObject& parent, const Theme::Place& place, Theme::Action onClick);
/// A rounded card with a coloured sky in its upper part, down to `footer` units above its bottom edge.
SceneObject& AddSkyCard(SceneObject& parent, std::string name, const Theme::Place& place, Color sky, float footer);
void PlayUnlockSound();

/// The built-in cars that are locked and can be bought, the cheapest first.
std::vector<_DynamicCarProperties> CarsForSale();

}  // namespace tarnhill::GarageParts
