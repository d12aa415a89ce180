#pragma once

namespace tarnhill {

class Scene;

/// Registers the title, the instructor choice, the home menu with its three chapter sections, the level selection,
/// the loading screen and the level-complete screen, and the instructors.
void RegisterMenus();

/// For the scene that brings up the services: the boot bar, the back key and the start-up language.
void AddBootScreen(Scene& scene);

}  // namespace tarnhill
