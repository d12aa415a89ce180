#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

/// Creates the banner when its screen starts.
class CreateBanner : public Component {
    void OnStart() override;
};

/// Shows or hides the banner along with its object.
class ShowHideAdbanner : public Component {
public:
    bool ShowOnStart = true;
    bool HideOnDestroy = true;
    bool isInGame = false;  ///< Part of a level, where the banner needs `IsInGameBannerOn`.

private:
    void OnEnable() override { Apply(ShowOnStart); }
    void OnStart() override { Apply(ShowOnStart); }
    void OnDisable() override { Apply(!HideOnDestroy); }
    void OnDestroy() override { Apply(!HideOnDestroy); }
    void Apply(bool show) const;
};

}  // namespace tarnhill
