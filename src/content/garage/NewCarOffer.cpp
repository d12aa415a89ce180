/*
 * Offers the player a new car on the level-complete screen. A component on the canvas watches the
 * coin balance and shows the button while some car is affordable. A tap picks the car afresh,
 * stores its number and category in the game state, and opens a popup built round it. Inside the
 * popup `NewCarUnlocked` handles the answers, and its `carUnlocked` event turns the question into
 * a confirmation.
 */
#include "content/garage/GarageParts.h"
#include "content/garage/GarageScenes.h"
#include "content/garage/Portrait.h"
#include "content/menus/MenuParts.h"
#include "content/theme/Motion.h"
#include "engine/core/Template.h"
#include "engine/input/BackKeyCapture.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/garage/deals/NewCarUnlocked.h"
#include "game/level/LevelSupport.h"
#include "game/menus/interim/InterimScreen.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"

namespace tarnhill {
namespace {

using namespace Theme;
using namespace GarageParts;

/// The dearest one that the player can pay for.
std::optional<_DynamicCarProperties> AffordableCar() {
    std::optional<_DynamicCarProperties> best;
    for (const _DynamicCarProperties& car : CarsForSale()) {
        // The list runs from cheap to dear, so the last match is the dearest. With prices of 500,
        // 800 and 1200 and a balance of 900, `best` becomes 500, then 800, and stays there. Among
        // equal prices the later car wins.
        if (car._CoinValue <= ScoreManager::GetCoinBalance()) best = car;
    }
    // Empty when nothing on sale is within the balance, or nothing is on sale at all.
    return best;
}

void BuildPopup(SceneObject& root, const _DynamicCarProperties& car) {
    auto& offer = MakeCanvas(root, kOrderPopup).Add<NewCarUnlocked>();
    // One action for every way out: the popup's own close, the back key, "Later" and "Done".
    const Action close = Call(offer, &NewCarUnlocked::OK);
    root.Add<BackKeyCapture>(close);
    AddBackdrop(root, Backdrop::DimmedTown);
    SceneObject& panel = AddPopup(root, "Offer", "NewCar.Title", {720, 560}, close, kPurple).panel;
    MenuParts::AddBalances(AddTitleBar(root, Literal()).trailing, false);

    Image& rays = AddPicture(panel, "Rays", Art::kRays, Top(0, kPopupHeader, 290, 290));
    rays.color = kAmber;
    rays.Owner().Add<Spin>(12.f);
    // The turning stand of the portrait, which scales a car placed on it to fit.
    offer.CarPos_Ros = AddCarPortrait(panel, Top(0, kPopupHeader, 460, 270));
    AddLabel(panel, "Name", Literal(car.DisplayName()), BottomBand(160, 48, 30), kTitle.OfSize(36));
    offer.NewCarCoinsText = AddLabel(panel, "Price", Literal(), BottomBand(122, 38, 30), kLabel.In(kSoftInk));

    SceneObject& answers = AddRow(panel, "Buttons", BottomBand(30, kButtonHeight), 24);
    constexpr Place kAnswer = Sized(280, kButtonHeight);
    SceneObject& later = AddSecondaryButton(answers, "Later", "Menu.Later", kAnswer, close).Owner();
    SceneObject& buy = AddButton(answers, "UnlockCar", "NewCar.Unlock", kAnswer, Call(offer, &NewCarUnlocked::DriveNow),
                                 kGreen, Art::kCoin)
                           .Owner();
    SceneObject& done = AddButton(answers, "Done", "Garage.Done", kAnswer, close).Owner();
    // "Done" waits hidden in the same row and takes the place of the other two answers once the
    // car is unlocked.
    done.SetActive(false);
    offer.carUnlocked.Subscribe(&offer, [&offer, &later, &buy, &done] {
        PlayUnlockSound();
        offer.NewCarCoinsText->text = Vantrel::GlobalLocalisation::FormatTextOrKey("NewCar.Unlocked");
        later.SetActive(false);
        buy.SetActive(false);
        done.SetActive(true);
    });
}

void OpenOffer() {
    const std::optional<_DynamicCarProperties> car = AffordableCar();
    // The button may still be there although the last affordable car has gone, so the choice is
    // checked again here.
    if (!car) return;
    QelGameConstants::CarUnlockPopUpNumber = car->_CarNumbInGarage;
    // After the popup the garage opens in the stored category.
    QelGameConstants::CurrentCarCategory = NameOf(car->_CarCategory);
    SetShown(InterimScreen::instance->carCamera, false);
    Instantiate({"NewCarPopup", [&car](SceneObject& root) { BuildPopup(root, *car); }});
}

/// The balance changes on this screen, by a bonus, a video or the offer itself.
class OfferWhileAffordable : public Component {
public:
    // Must be set before the first frame, as `OnFrame` uses it without a check.
    Ref<SceneObject> button;

private:
    void OnFrame() override {
        const int balance = ScoreManager::GetCoinBalance();
        // Choosing a car copies, filters and sorts the catalogue, so it is done only when the
        // balance differs from the last frame's. The starting value of -1 differs from any balance
        // of zero or more, which makes the first frame decide too.
        if (std::exchange(lastBalance, balance) != balance) button->SetActive(AffordableCar().has_value());
    }

    int lastBalance = -1;
};

}  // namespace

void AddNewCarOffer(SceneObject& canvas) {
    SceneObject& button = AddButton(canvas, "NewCar", "NewCar.Offer", BottomLeft(kMargin, kMargin + 4, 260, 72),
                                    OpenOffer, kOrange, "directions_car")
                              .Owner();
    button.Add<Pulse>();
    button.SetActive(false);
    // The watcher sits on the canvas and not on the button, since it has to go on running while
    // the button is inactive.
    canvas.Add<OfferWhileAffordable>().button = button;
}

}  // namespace tarnhill
