#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

/// For the `OnCreate` of a long-lived service. The first one becomes `instance` and survives scene loads; a later copy
/// destroys its object and gets false.
template <class Service>
bool ClaimInstance(Ref<Service>& instance, Service& candidate) {
    if (instance && instance.Get() != &candidate) {
        candidate.Owner().Destroy();
        return false;
    }
    instance = &candidate;
    candidate.Owner().KeepAcrossLoads();
    return true;
}

}  // namespace tarnhill
