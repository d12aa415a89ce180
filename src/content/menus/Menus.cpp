/*
 * Pairs the name of each menu scene with the function that fills it. Code that loads a scene
 * refers to it by this name, as the gift screen's back function does with "Menu", so a renamed
 * scene needs its users changed too.
 */
#include "content/menus/Menus.h"

#include "content/menus/MenuScenes.h"
#include "engine/core/Scenes.h"

namespace tarnhill {

void RegisterMenus() {
    RegisterInstructors();
    Scenes::Register("Intro", BuildIntro);
    Scenes::Register("InstructorScene", BuildInstructorScene);
    Scenes::Register("Menu", BuildHomeMenu);
    Scenes::Register("Tarnhill_Menu", BuildLessonsSection);
    Scenes::Register("Extreme_Menu", BuildExtremeSection);
    Scenes::Register("FreeDrive_Menu", BuildFreeDriveSection);
    Scenes::Register(kLevelSelectScene, BuildLevelSelect);
    Scenes::Register("Loading", BuildLoading);
    Scenes::Register("InterimScreen", BuildInterimScreen);
}

}  // namespace tarnhill
