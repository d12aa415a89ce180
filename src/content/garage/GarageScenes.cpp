/*
 * Registers the garage's button pictures and screens under the names by which other code asks for
 * them. Only recipes are handed over here: a function for each picture and a builder for each
 * scene.
 */
#include "content/garage/GarageScenes.h"

#include "engine/core/Assets.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"

namespace tarnhill {
namespace {

/// The pictures "1" to "9" of the buttons that lead to the garage: one car in nine paints.
void RegisterButtonPictures() {
    // The first paint is the one that the SVG file itself contains. The others are put in its
    // place as text, so a change of colour in the file must be made here too.
    static constexpr const char* kPaints[] = {"#F0484B", "#FFC928", "#35B94A", "#FF7F27", "#F2F3F0",
                                              "#2492F5", "#8E5CF0", "#14B8B0", "#EE5AB5"};
    for (int index = 0; index < std::ssize(kPaints); ++index) {
        // Names count from 1: index 3 registers "4" in "#FF7F27". The paint is captured by value,
        // as `index` is gone when the function runs later.
        Resources::Register<Texture>(std::to_string(index + 1), [paint = kPaints[index]] {
            return Texture::FromSvg(ReplaceAll(Assets::Read("pictures/garage/car.svg"), kPaints[0], paint));
        });
    }
    Resources::Register<Texture>("exclamationMark", [] { return Texture::FromSvgFile("pictures/garage/new.svg"); });
}

}  // namespace

void RegisterGarage() {
    RegisterButtonPictures();
    Scenes::Register("AvatarScene", BuildAvatarScene);
    Scenes::Register("Garage", BuildGarage);
    Scenes::Register("Shop_Menu", BuildShop);
    Scenes::Register("Deals", BuildDeals);
    Scenes::Register("DealsCarsView", BuildDealsCarView);
}

}  // namespace tarnhill
