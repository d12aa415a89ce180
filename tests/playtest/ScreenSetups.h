#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/ScriptedPlayer.h"

namespace tarnhill {

/// How to bring up one picture of `playtest screens`, starting from the title of a first launch.
struct ScreenSetup {
    /// One named after a scene replaces the plain load of that scene, and one named "Dialog_" + a template's name
    /// the plain showing of that dialog.
    std::string name;
    /// Empty for a scene that has no picture of its own.
    std::function<void(ScriptedPlayer&)> show;
};

std::vector<ScreenSetup> SpecialScreenSetups();
/// Those of the garage, the shop and the deals.
std::vector<ScreenSetup> GarageScreenSetups();

/// Opens the home menu as a player would who has been through the first run.
void OpenHomeMenu(ScriptedPlayer& player);
/// Turns the start pages of the level that is loading, and waits until the driver has settled in.
void GetIntoCar(ScriptedPlayer& player);
/// Records the first `count` lessons as won with three stars.
void PretendLessonsWon(int count);
/// Opens the level-complete screen as a win of this lesson would.
void OpenInterimScreen(ScriptedPlayer& player, int lesson, int stars, int coins);
/// The last screen of a lesson just won, like all those before it, with three stars.
void OpenGameOver(ScriptedPlayer& player, int lessonWon);

}  // namespace tarnhill
