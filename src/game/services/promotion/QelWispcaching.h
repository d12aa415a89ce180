#pragma once

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {

/// Keeps the pictures that the level-end screen promotes up to date. It downloads only outside levels. Kept across
/// scene loads.
class QelWispcaching : public Component {
public:
    static inline Ref<QelWispcaching> wisp;
    static PerLaunch<bool> wispLoaded;  ///< Some unit is ready to be shown.

    void CheckForWisp() { StartRoutine(FetchDynamicwisp()); }
    /// Holds the downloads for as long as `level` exists. A level calls it when it is created, ahead of the scene
    /// load that would otherwise start them.
    static void HoldDuring(const Object& level);

private:
    void OnCreate() override;
    Routine FetchDynamicwisp();

    static PerLaunch<Lifetime> levelHold;
};

}  // namespace tarnhill
