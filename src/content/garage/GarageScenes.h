#pragma once

namespace tarnhill {

class Scene;

/// Registers the screens on which cars and avatars are chosen and bought.
void RegisterGarage();

void BuildAvatarScene(Scene& scene);

}  // namespace tarnhill
