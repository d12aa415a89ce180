/*
 * Assembles theme parts into shared controls and hands back the piece that a caller goes on to
 * change. `CarsForSale` is separate from these: it works its list out anew on each call, from the
 * catalogue and the player's unlocks.
 */
#include "content/garage/GarageParts.h"

#include <algorithm>

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "game/state/QelGameConstants.h"
#include "game/state/catalogue/CarDynamicData.h"

namespace tarnhill::GarageParts {

using namespace Theme;

Image& AddSwatch(SceneObject& parent, std::string name, const Place& place) {
    // The white rim is the button itself. The paint lies on it as a child, inset by 5, so tinting
    // the returned image leaves the rim white.
    SceneObject& rim = AddShape(parent, std::move(name), place, kWhite, Image::kRound).Owner();
    MakeButton(rim);
    Image& paint = AddShape(rim, "Paint", Fill(5), kWhite, Image::kRound);
    paint.borderWidth = 1.5f;
    paint.borderColor = kNavy.WithAlpha(0.35f);
    return paint;
}

// Finds the caption by its child name, so the button must have a `Label` child.
Text& LabelOf(const Button& button) { return button.Owner().Find("Label")->Require<Text>(); }

Button& AddCoinsButton(SceneObject& parent, const Place& place, Action onClick) {
    return AddButton(parent, "BuyWithCoins", Literal(), place, std::move(onClick), kOrange, Art::kCoin);
}

Button& AddVideoButton(SceneObject& parent, const Place& place, Action onClick) {
    return AddButton(parent, "WatchVideo", Literal(), place, std::move(onClick), kPurple, "smart_display");
}

SceneObject& AddSkyCard(SceneObject& parent, std::string name, const Place& place, Color sky, float footer) {
    SceneObject& card = AddPanel(parent, std::move(name), place);
    AddShape(card, "Sky", Fill(10, footer, 10, 10), kWhite, 18).gradient = Gradient{sky, Lerp(sky, kWhite, 0.7f)};
    return card;
}

void PlayUnlockSound() { AudioSource::PlayDetached(Sounds::Unlock()); }

std::vector<_DynamicCarProperties> CarsForSale() {
    // A copy, so that the erasing and sorting below leave the shared catalogue as it is.
    std::vector<_DynamicCarProperties> cars = CarDynamicData::carDynamicData->SortedDynamicCars;
    std::erase_if(cars, [](const _DynamicCarProperties& car) {
        return car._IsAssetBundle || !car._UnlockByCoin || car._CoinValue <= 0 ||
               QelGameConstants::CarUnlocked(car._CarName);
    });
    // Stable, so cars of equal price keep their catalogue order.
    std::ranges::stable_sort(cars, {}, &_DynamicCarProperties::_CoinValue);
    return cars;
}

}  // namespace tarnhill::GarageParts
