#pragma once

#include <functional>
#include <string>

/// The screens of the local games service.
namespace tarnhill::Achievements {

/// A short notice that takes no touches.
void ShowUnlocked(const std::string& id);
void ShowAll(const std::function<bool(const std::string& id)>& isUnlocked);

}  // namespace tarnhill::Achievements
