#include "game/services/push/PushHooks.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/online/Online.h"
#include "game/services/analytics/FirebaseHelper.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {

void QelPNSAndroid::OnCreate() { ClaimInstance(instance, *this); }

void QelPNSAndroid::OnEnable() {
    FirebaseHelper::RunWhenReady([hook = Ref(this)] {
        if (hook) hook->Listen();
    });
}

void QelPNSAndroid::OnDisable() {
    Online::Push().tokenReceived.Unsubscribe(this);
    Online::Push().messageReceived.Unsubscribe(this);
}

void QelPNSAndroid::OnAppFocus(bool focused) {
    if (!focused && QelFirebaseInitialize::FirebaseDependenciesChecked) Listen();
}

void QelPNSAndroid::Listen() {
    OnDisable();
    if (!IsActiveAndEnabled()) return;
    Online::Push().tokenReceived.Subscribe(this, [](const std::string&) { onRegistrationReceived(); });
    Online::Push().messageReceived.Subscribe(this, onNotificationReceived);
    Online::Push().StartListening();
}

// The token stays out of the log: whoever has it can send to this device.
void QelPNSAndroid::onRegistrationReceived() { Log::Debug("Registration Recieved "); }

void QelPNSAndroid::onNotificationReceived(const PushMessage& message) {
    Log::Debug("JSONDict: {} entries >> {}", message.data.size(), message.notificationOpened);
    try {
        std::string address;
        for (const auto& [key, value] : message.data) {
            if (key == "open_url") address = value;
        }
        if (!message.notificationOpened || QelGameConstants::isPNSURLOpened || !Device::IsWebOrStoreAddress(address))
            return;
        QelGameConstants::isPNSURLOpened = true;
        Device::OpenLink(address);
    } catch (const std::exception& failure) {
        Log::Warning("PNS NOTIFICATION RECEIVED error: {}", failure.what());
    }
}

void PNSManager::OnCreate() {
    if (ClaimInstance(instance, *this) && PNSActivated == 1) EnablePNSScript();
}

void PNSManager::EnablePNSScript() {
    pnsScript->SetEnabled(true);
    PNSActivated = 1;
}

}  // namespace tarnhill
