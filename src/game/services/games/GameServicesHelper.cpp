/*
 * Connects the game to the platform's sign-in and achievements. A request for the achievements
 * screen while signed out is remembered in a flag, and the success handler opens the screen when
 * the sign-in comes through. The failure handler offers an update if the platform's service is too
 * old. Handlers belong to objects that last for the launch, since this class has no instances.
 */
#include "game/services/games/GameServicesHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/online/Online.h"
#include "game/state/GameConstants.h"
#include "game/state/ServiceSettings.h"

namespace tarnhill {
namespace {

// Both the caption shown and the text compared with the pressed button, so the two can't drift
// apart.
constexpr const char* kUpdateButton = "Update Now";

PerLaunch<bool> handlersAttached;
/// Owns the wait for the next alert button.
PerLaunch<Object> alertListener;
/// Owns the handlers of the sign-in, for the launch.
PerLaunch<Object> signInListener;

void OpenStoreOnUpdateButton() {
    // Repeated failures would otherwise pile up handlers and open the store page several times.
    // The first button pressed, whichever it is, ends the wait.
    Device::OnAlertButton().Unsubscribe(&*alertListener);
    Device::OnAlertButton().Subscribe(&*alertListener, [](const std::string& button) {
        Device::OnAlertButton().Unsubscribe(&*alertListener);
        if (button == kUpdateButton) Device::OpenLink(ServiceSettings::Address("gamesServiceStorePage"));
    });
}

}  // namespace

PerLaunch<bool> GameServicesHelper::shouldShowAchievement;

void GameServicesHelper::authenticate() {
    // Attached at the first attempt of a launch; doing it again at each attempt would handle one
    // sign-in several times.
    if (!std::exchange(*handlersAttached, true)) {
        Online::Games().signedIn.Subscribe(&*signInListener, authenticationSucceededEvent);
        Online::Games().signInFailed.Subscribe(&*signInListener, authenticationFailedEvent);
    }
    Online::Games().SignIn();
}

bool GameServicesHelper::isAuthenticated() { return Online::Games().IsSignedIn(); }

void GameServicesHelper::UnlockAchievements(const std::string& id) {
    Log::Debug("GPGS  - Unlock achievement");
    const KeyedSetting<int> sent{id, 0};
    // The mark is stored under the achievement's own id, and its existence counts, not its value.
    if (sent.Exists() || !isAuthenticated()) return;
    Online::Games().Unlock(id);
    sent = 1;
}

void GameServicesHelper::showAchievements() {
    if (isAuthenticated()) Online::Games().ShowAchievements();
}

void GameServicesHelper::RequestAchievements() {
    if (!GameConstants::isNetConnected()) return;
    if (isAuthenticated()) return showAchievements();
    // Set before the sign-in starts, so that the flag is in place however soon the success event
    // comes.
    shouldShowAchievement = true;
    authenticate();
}

void GameServicesHelper::authenticationSucceededEvent(const std::string& text) {
    Log::Debug("GPGS -  Auth Succeeds GameServiceHelper Class");
    Log::Debug("authenticationSucceededEvent: {}", text);
    // Reading and clearing in one step makes one request open the screen once, not at each later
    // sign-in.
    if (std::exchange(*shouldShowAchievement, false)) showAchievements();
}

void GameServicesHelper::authenticationFailedEvent(const std::string& error) {
    Log::Debug("GPGS -  Auth Fails GameServiceHelper Class");
    Log::Debug("authenticationFailedEvent: {}", error);
    if (error == "Canceled") Log::Debug("Canceled by User");
    OpenStoreOnUpdateButton();
    if (Contains(error, "SERVICE_VERSION_UPDATE_REQUIRED")) {
        Device::ShowAlert({"Update Google Play Services",
                           "Unfortunately your Google Play Services App is not updated. Please update it with the "
                           "latest version and restart the game.",
                           {kUpdateButton}});
    }
}

}  // namespace tarnhill
