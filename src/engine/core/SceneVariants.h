#pragma once

#include "engine/core/Scenes.h"

namespace tarnhill::Scenes {

/// Gives a registered scene a second builder, which is used for the loads at which `applies` says so.
void AddVariant(std::string_view name, std::function<bool()> applies, Builder variant);

}  // namespace tarnhill::Scenes
