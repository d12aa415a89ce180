#pragma once

namespace tarnhill {

class Scene;
class SceneObject;

/// Registers the screens on which cars and avatars are chosen and bought.
void RegisterGarage();

void BuildAvatarScene(Scene& scene);
void BuildGarage(Scene& scene);
void BuildShop(Scene& scene);
void BuildDeals(Scene& scene);
void BuildDealsCarView(Scene& scene);

/// For the level-complete screen: a button, there while the player can afford a new car, that opens its offer.
void AddNewCarOffer(SceneObject& canvas);

}  // namespace tarnhill
