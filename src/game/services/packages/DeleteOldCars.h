#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

/// On the first start of a newer version of the app, deletes the car packages so that they are fetched again.
/// Kept across scene loads.
class DeleteOldCars : public Component {
public:
    static inline Ref<DeleteOldCars> _inst;

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(DeleteCars()); }
    static Routine DeleteCars();
};

}  // namespace tarnhill
