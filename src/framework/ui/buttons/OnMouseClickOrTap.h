#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace tarnhill::Vantrel {

/// Acts on a tap anywhere on the screen, except while a dialog is open.
class OnMouseClickOrTap : public Component {
public:
    /// A tap that lands on one of these interface elements is ignored.
    std::vector<Ref<SceneObject>> BlockingObjects;

    virtual void RunMethod() = 0;

protected:
    void OnFrame() override;
};

}  // namespace tarnhill::Vantrel
