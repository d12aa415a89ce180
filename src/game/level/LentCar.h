#pragma once

#include <string>

/// Some lessons, and a loan, replace the player's car for one play. The player's own choice is stored meanwhile, so
/// that it survives the app ending in the middle of the lesson.
namespace tarnhill::LentCar {

void Lend(const std::string& carName);
/// Does nothing while no car is lent.
void GiveBack();

}  // namespace tarnhill::LentCar
