#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

/// Asks the server for its init data once a launch, and takes the remote settings' cache lifetime from the answer.
/// Kept across scene loads.
class QelDynamic : public Component {
public:
    static inline Ref<QelDynamic> instance;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(LoadDynamicData()); }
    static Routine LoadDynamicData();
};

}  // namespace tarnhill
