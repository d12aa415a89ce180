#pragma once

#include "content/theme/Theme.h"

namespace tarnhill {

/// The pages that the settings screen and the pause window share. Each fills a group of about this size.
namespace SettingPages {

inline constexpr Vec2 kSize{880, 400};

void AddControls(SceneObject& page);
void AddSound(SceneObject& page);
void AddLanguageFlags(SceneObject& page);
void AddLanguageToggles(SceneObject& page);
void AddTutorials(SceneObject& page);

}  // namespace SettingPages

}  // namespace tarnhill
