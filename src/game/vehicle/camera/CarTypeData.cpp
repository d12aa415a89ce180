/*
 * Resets and loads a body type's camera settings; `Load` never returns null.
 */
#include "game/vehicle/camera/CarTypeData.h"

#include "engine/core/Resources.h"

namespace tarnhill {

// The new value is built from the old fields before the assignment, so the three named ones
// survive.
void CarTypeData::Init() {
    *this = {
        ._distance = _distance, ._characteryawangle = _characteryawangle, ._characterdistance = _characterdistance};
}

std::shared_ptr<CarTypeData> CarTypeData::Load(std::string_view typeName) {
    auto settings = Resources::Load<CarTypeData>("CarTypeData/" + std::string(typeName));
    return settings ? settings : std::make_shared<CarTypeData>();
}

}  // namespace tarnhill
