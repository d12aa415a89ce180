#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/state/ServiceSettings.h"

namespace tarnhill {

/// Holds the attribution service's key across scene loads. Only another platform reports with it.
class QelAppsFlyer : public Component {
public:
    std::string iosDevKey = ServiceSettings::Key("iosDevKey");

private:
    void OnCreate() override { Owner().KeepAcrossLoads(); }
};

/// Marks where a platform that has a social network's activation call makes it.
class QelFBActivateApp : public Component {};

}  // namespace tarnhill
