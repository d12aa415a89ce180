#pragma once

#include <string>

#include "engine/core/Component.h"

namespace tarnhill {

/// A stand for one car at a time.
class InstantiateVehicle : public Component {
public:
    void InstantiateVehiclePrefab(const std::string& carName);

private:
    Ref<SceneObject> car;
};

}  // namespace tarnhill
