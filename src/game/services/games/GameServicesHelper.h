#pragma once

#include <string>

#include "engine/core/PerLaunch.h"

namespace tarnhill {

/// Sign-in and achievements of the platform's games service.
class GameServicesHelper {
public:
    GameServicesHelper() = delete;

    /// The achievements screen was asked for while signed out; the next successful sign-in opens it.
    static PerLaunch<bool> shouldShowAchievement;

    static void authenticate();
    static bool isAuthenticated();
    /// Once on each device. Dropped while signed out, so it is tried again the next time.
    static void UnlockAchievements(const std::string& id);
    /// Does nothing while signed out.
    static void showAchievements();
    /// What every achievements button does: alerts when offline, else signs in if need be and opens the screen.
    static void RequestAchievements();

    static void authenticationSucceededEvent(const std::string& text);
    static void authenticationFailedEvent(const std::string& error);
};

}  // namespace tarnhill
