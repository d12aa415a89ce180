#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace tarnhill {

class Animator;

using Animators = std::vector<Ref<Animator>>;

/// Switches waiting animators on, which starts their animations.
void StartAnimators(const Animators& animators);

}  // namespace tarnhill
