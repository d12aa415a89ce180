#pragma once

#include "engine/core/Component.h"

namespace tarnhill::Vantrel {

/// Acts when the button on its object is clicked.
class OnButtonClick : public Component {
public:
    virtual void OnClick() = 0;

protected:
    void OnStart() override;
};

}  // namespace tarnhill::Vantrel
