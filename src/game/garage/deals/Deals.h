#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/PerLaunch.h"

namespace tarnhill {

class Image;
class Text;

/// The deals screen, which leads to the garage, the settings and a close look at one car.
class Deals : public Component {
public:
    static inline Ref<Deals> _inst;
    static inline PerLaunch<std::string> CarViewin3D;  ///< The car that `DealsCarView` shows.

    Ref<Text> coinBalance;
    Ref<Image> CarOnGarageBtn;

    void ViewCarin3D(const std::string& CarName);
    void GarageBtn();
    void SettingsBtn();
    void BackFromDeals() { GarageBtn(); }

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace tarnhill
