#pragma once

#include "engine/core/Component.h"
#include "game/state/Setting.h"

namespace tarnhill {

struct PushMessage;

/// Listens to the push service and opens the "open_url" of a tapped notification, once a launch. Kept across scene
/// loads.
class QelPNSAndroid : public Component {
public:
    static inline Ref<QelPNSAndroid> instance;

    static void onRegistrationReceived();
    static void onNotificationReceived(const PushMessage& message);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAppFocus(bool focused) override;
    void Listen();
};

/// Enables the hook at start-up once push messages have been switched on. Kept across scene loads.
class PNSManager : public Component {
public:
    static inline Ref<PNSManager> instance;
    static constexpr Setting<int> PNSActivated{"PNSActivated", 0};

    Ref<QelPNSAndroid> pnsScript;

    void EnablePNSScript();

private:
    void OnCreate() override;
};

}  // namespace tarnhill
