#pragma once

#include "content/theme/Theme.h"
#include "game/garage/showroom/BaseGarage.h"
#include "game/garage/showroom/BaseGarageUIManager.h"
#include "game/garage/showroom/GarageBackButtonFunction.h"

namespace tarnhill {

/// What the builders of the garage's interface wire their controls to.
struct GarageScreen {
    BaseGarage& garage;
    BaseGarageUIManager& details;
    GarageBackButtonFunction& back;
};

/// The bar along the bottom: name, ratings and the ways to unlock or drive the car.
void AddDetailPanel(SceneObject& canvas, const GarageScreen& screen);
/// The palette and the colour field, hidden until the paint button is tapped.
void AddPaintPanel(SceneObject& canvas, const GarageScreen& screen);
/// The download panel and the notices that go with it, all hidden.
void AddDownloadPopups(SceneObject& canvas, const GarageScreen& screen);

}  // namespace tarnhill
