/*
 * Declares the scene builders apart from their definitions, so that the registration can name
 * functions which live in several source files.
 */
#pragma once

/// The builders that `RegisterMenus` registers.
namespace tarnhill {

class Scene;

// Shared so that the registration and the code that loads the scene cannot drift apart.
inline constexpr const char* kLevelSelectScene = "LevelSelect";

void RegisterInstructors();
void BuildIntro(Scene& scene);
void BuildInstructorScene(Scene& scene);
void BuildHomeMenu(Scene& scene);
void BuildLessonsSection(Scene& scene);
void BuildExtremeSection(Scene& scene);
void BuildFreeDriveSection(Scene& scene);
void BuildLevelSelect(Scene& scene);
void BuildLoading(Scene& scene);
void BuildInterimScreen(Scene& scene);

}  // namespace tarnhill
