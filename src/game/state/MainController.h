#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

/// Prepares each launch: picture quality, the launch count, what every player owns, the run of play days and the first
/// analytics. `DateMaster` and `QelAdHelper` must exist when it starts.
class MainController : public Component {
    void OnCreate() override;
    void OnStart() override { Initialise(); }
    static void Initialise();
};

}  // namespace tarnhill
