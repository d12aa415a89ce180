#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

/// The older car screens' label of the stars that a car needs, shown in the text of its first child.
class StarsRequired : public Component {
public:
    int starsRequiredForThisCar = 0;
    bool isCar4 = false;  ///< Hides itself once the car stored as "car4" is unlocked.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace tarnhill
