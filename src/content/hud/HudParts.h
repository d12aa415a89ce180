#pragma once

#include <string>
#include <string_view>

#include "content/theme/Theme.h"

/// The pieces from which the HUD and the screens around a level are put together.
namespace tarnhill {

class UIManager;

namespace HudParts {

/// Belt, ignition, pedals, gears, steering and indicators, in both layouts, and the buttons along the top.
void AddDrivingControls(SceneObject& panel, UIManager& hud);
/// Degrees a second by which a held steering key turns the on-screen wheel, at a speed in metres a second: quick at a
/// standstill, so that a bay can be lined up, and gentle at town speed, so that a short tap is a small correction.
float WheelKeyRate(float speed);
/// The instructor's panel and the reward and penalty banner.
void AddMessages(SceneObject& screen, UIManager& hud);
void AddReviveOffer(SceneObject& screen, UIManager& hud);
void BuildGameOver(Scene& scene);

/// The player's instructor, in the stored mood.
void AddInstructor(SceneObject& parent, const Theme::Place& place);
/// A key as it looks on the keyboard; only a player who has one sees it.
void AddKeyCap(SceneObject& parent, std::string_view key, const Theme::Place& place);

}  // namespace HudParts
}  // namespace tarnhill
