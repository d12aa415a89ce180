/*
 * Offers one locked car on the level map, to be bought or borrowed. The car is picked once, when
 * the map is built; a dialog is then made around a stand whose camera draws into a texture, and a
 * button on the map shows that dialog. A paid answer leaves its number as the dialog's result.
 * When `onVehicleGot` fires, `TakeCar` reads that number and either makes the car the current one
 * or lends it and loads the next level, while a second subscriber hides the map's button.
 */
#include "content/offers/VehicleOffer.h"

#include "content/dialogs/Dialogs.h"
#include "content/garage/GarageParts.h"
#include "content/menus/CarStand.h"
#include "content/offers/CurrencyNotice.h"
#include "content/theme/Motion.h"
#include "engine/core/Scenes.h"
#include "framework/core/GameManager.h"
#include "game/garage/widgets/InstantiateVehicle.h"
#include "game/level/LentCar.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/menus/offers/ShowVehiclePopUp.h"
#include "game/menus/shop/Spending.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/CarProperties.h"

namespace tarnhill {

namespace {

using namespace Theme;

/// The cheapest one that can be lent as well as bought.
std::optional<_DynamicCarProperties> CarOnOffer() {
    // No prices are compared here: the first match is the cheapest because `CarsForSale` is relied
    // on to list the cars by rising price.
    for (const _DynamicCarProperties& car : GarageParts::CarsForSale()) {
        if (!car._IsCarUnlocked && car._LoanCoinValue > 0) return car;
    }
    return std::nullopt;
}

/// Such a lesson would replace the car that the player has just paid to drive.
bool NextLessonLendsACar() {
    const int number = LevelDataManager::instance->GetLastUnlockedLevel(GameMode::Tarnhill);
    // A missing level, or one that is not a `TarnhillLevel`, makes the cast yield null and counts
    // as lending, so the loan is withheld.
    const auto* lesson = dynamic_cast<TarnhillLevel*>(Vantrel::GameManager::Instance()->Levels().GetItem(number));
    return !lesson || !lesson->VehicleName.empty();
}

// Any result but `kBuy` is taken as a loan, so a third way to get a car would need a branch of its
// own.
void TakeCar(const ShowVehiclePopUp& offer) {
    if (offer.PopUp().DialogResultCustom() == ShowVehiclePopUp::kBuy) {
        QelGameConstants::CurrentCar = offer.car._CarName;
    } else {
        LentCar::Lend(offer.car._CarName);
        LevelDataManager::instance->LoadNextLogicalLevel();
    }
}

Text& AddPaidAnswer(const Dialogs::Parts& parts, const char* name, int answer, int price, Color color) {
    const auto choose = [&dialog = parts.dialog, answer, price] {
        // Read before the answer is given, since that may spend the coins: 500 less a price of 300
        // leaves 200, which would then look like too few.
        const bool isShort = ScoreManager::GetCoinBalance() < price;
        dialog.DoneCustom(answer);
        if (isShort) ShowShortage(StorePreference::COINS);
    };
    Button& button = AddButton(parts.buttons, name, Literal(), Sized(260, kButtonHeight), choose, color, Art::kCoin);
    Text& caption = *button.Owner().GetInChildren<Text>();
    caption.fontSize = 25;
    return caption;
}

/// The stand is drawn only while its picture is on the screen.
class RunCameraWhileShown : public Component {
public:
    explicit RunCameraWhileShown(Camera& standCamera) : camera(standCamera) { camera->SetEnabled(false); }

private:
    void OnEnable() override { camera->SetEnabled(true); }
    // The stand is an object apart from the picture, so its camera may already be gone when the
    // picture is switched off.
    void OnDisable() override {
        if (camera) camera->SetEnabled(false);
    }

    Ref<Camera> camera;
};

ShowVehiclePopUp& AddOfferDialog(Scene& scene, const _DynamicCarProperties& car) {
    constexpr Vec2 kPictureSize{520, 310};
    SceneObject& root = scene.Add("VehicleOffer");
    const Dialogs::Parts parts = Dialogs::MakeFrame(root, Literal(car.DisplayName()), {880, 560}, kTeal);
    auto& offer = root.Add<ShowVehiclePopUp>();
    offer.onVehicleGot.Subscribe(&offer, [&offer] { TakeCar(offer); });

    const EmptyStand stand = AddEmptyStand(scene, kPictureSize);
    stand.camera.fieldOfView = 21;
    stand.camera.Owner().LookAt({0, 0.25f, 0});
    offer._vehicleDisplay = stand.turntable.Add<InstantiateVehicle>();
    AddShape(parts.content, "Field", Fill(), kWhite, 18).gradient = Gradient{Color::Hex(0x8FD0FF), kMist};
    SceneObject& picture = AddGroup(parts.content, "CarPicture", Sized(kPictureSize.x, kPictureSize.y));
    picture.Add<RawImage>().texture = stand.camera.targetTexture;
    picture.Add<RunCameraWhileShown>(stand.camera);

    Dialogs::AddAnswer(parts, "CloseOffer", "Menu.Later", Vantrel::DialogResultType::Cancel, kSlate);
    offer.LoanButtontext = AddPaidAnswer(parts, "LoanCar", ShowVehiclePopUp::kLoan, car._LoanCoinValue, kBlue);
    // The caption's parent is taken to be the button, which holds while the caption is its direct
    // child.
    offer.LoanButtontext->Owner().Parent()->SetActive(!NextLessonLendsACar());
    offer.BuyButtonText = AddPaidAnswer(parts, "BuyCar", ShowVehiclePopUp::kBuy, car._CoinValue, kGreen);
    return offer;
}

}  // namespace

void AddVehicleOffer(SceneObject& canvas, const Place& buttonPlace) {
    const std::optional<_DynamicCarProperties> car = CarOnOffer();
    if (!car) return;
    AddCurrencyNotice(canvas.GetScene());
    ShowVehiclePopUp& offer = AddOfferDialog(canvas.GetScene(), *car);
    Button& button = AddButton(canvas, "CarOffer", "VehiclePopUp.Offer", buttonPlace,
                               Call(offer, &ShowVehiclePopUp::Show, car->_CarName), kTeal, "directions_car");
    offer.onVehicleGot.Subscribe(&button, [&button] { button.Owner().SetActive(false); });
}

}  // namespace tarnhill
