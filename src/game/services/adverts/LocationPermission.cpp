/*
 * Decides when to ask for coarse location, and sends the request.
 */
#include "game/services/adverts/LocationPermission.h"

#include "engine/device/Device.h"
#include "game/state/Setting.h"

namespace tarnhill::LocationPermission {
namespace {

constexpr const char* kName = "android.permission.ACCESS_COARSE_LOCATION";
constexpr Setting<int> kAsked{"LocationPermissionAsked", 0};

}  // namespace

bool ClaimOffer(bool& askedInThisLaunch) {
    if (Device::HasPermission(kName)) return false;
    // With nothing stored yet, the first offer skips this test; later ones need a new launch and
    // the platform's advice.
    if (kAsked.Exists() && (askedInThisLaunch || !Device::Info().advisesPermissionRationale)) return false;
    kAsked = 1;
    askedInThisLaunch = true;
    return true;
}

void Request() { Device::RequestPermission(kName); }

}  // namespace tarnhill::LocationPermission
