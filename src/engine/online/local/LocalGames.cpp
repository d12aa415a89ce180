/*
 * Answers sign-in and achievement calls on the device itself. The outcome of a sign-in is raised
 * as an event on a later frame; unlocks are ignored until one has succeeded, and are saved before
 * the screen is told.
 */
#include "engine/online/local/LocalGames.h"

#include "engine/device/Device.h"
#include "engine/online/Online.h"
#include "engine/online/local/ServiceLoop.h"
#include "engine/storage/Prefs.h"

namespace tarnhill {
namespace {

std::string KeyOf(const std::string& achievement) { return "service.games." + achievement; }

bool IsUnlocked(const std::string& achievement) { return Prefs::HasKey(KeyOf(achievement)); }

}  // namespace

void LocalGames::SignIn() {
    ServiceLoop::Later([this] {
        if (!Device::IsReachable()) return signInFailed.Raise("no network");
        isSignedIn = true;
        signedIn.Raise("local player");
    });
}

void LocalGames::Unlock(const std::string& achievement) {
    if (!isSignedIn || IsUnlocked(achievement)) return;
    // The presence of the key marks the achievement as unlocked, whatever its value.
    Prefs::SetInt(KeyOf(achievement), 1);
    Prefs::Save();
    ServiceLoop::Later([achievement] { Online::Screens().ShowUnlocked(achievement); });
}

void LocalGames::ShowAchievements() { Online::Screens().ShowAchievements(IsUnlocked); }

}  // namespace tarnhill
