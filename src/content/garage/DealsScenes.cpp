/*
 * Builds two linked scenes: a list of cars on offer and a close view of one of them. BuildDeals
 * makes a card for each of the first few cars for sale, and a card's button passes the car's name
 * to Deals::ViewCarin3D. BuildDealsCarView places the showroom, lets DealsCarView fill in ratings
 * and colours, and has FrameViewedCar correct the camera each frame. In both scenes the
 * controlling component is added before the widgets, because their callbacks are bound to it.
 */
#include "content/dialogs/Dialogs.h"
#include "content/garage/GarageEntry.h"
#include "content/garage/GarageParts.h"
#include "content/garage/GarageScenes.h"
#include "content/garage/Portrait.h"
#include "content/garage/Showroom.h"
#include "content/menus/MenuParts.h"
#include "content/theme/Controls.h"
#include "content/theme/Motion.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "game/garage/deals/Deals.h"
#include "game/garage/deals/DealsCarView.h"
#include "game/garage/widgets/CarStands.h"
#include "game/level/character/VehicleCharacterSettings.h"

namespace tarnhill {
namespace {

using namespace Theme;
using namespace GarageParts;

// The number of colours is also the limit on offers, since BuildDeals cuts its list to this size.
constexpr Color kDealSkies[] = {kBlue, kAmber, kTeal, kPurple};

void AddDeal(SceneObject& row, const _DynamicCarProperties& car, Deals& deals) {
    // Read before the card is added, so the first card gets 0. It selects the sky, delays the
    // entrance by 0.06 per card and, plus one, numbers the button. It must stay below the number
    // of skies.
    const int number = row.ChildCount();
    SceneObject& card = AddSkyCard(row, "Deal", Sized(290, 410), kDealSkies[number], 206);
    card.Add<Entrance>(0.85f, Vec2{}, 0.06f * static_cast<float>(number));
    PlaceShowCar(car._CarName, AddCarPortrait(card, Top(0, 12, 270, 190)));
    AddLabel(card, "Name", Literal(car.DisplayName()), BottomBand(158, 42, 16), kHeading.OfSize(26));
    AddPicture(card, "Coin", Art::kCoin, Bottom(-56, 112, 42, 42));
    AddLabel(card, "Price", Literal(std::to_string(car._CoinValue)), Bottom(40, 112, 130, 42),
             kTitle.OfSize(34).AlignLeft());
    AddButton(card, "View" + std::to_string(number + 1), "Deals.View", BottomBand(26, 70, 24),
              Call(deals, &Deals::ViewCarin3D, car._CarName), kBlue, "3d_rotation");
}

/// The view puts the camera in one of three fixed places; this aims it at the car and zooms to the car's length.
class FrameViewedCar : public Component {
    void OnLateFrame() override {
        const VehicleCharacterSettings* car = VehicleCharacterSettings::instance;
        // Until a car has registered itself, the camera stays as the view left it.
        if (!car) return;
        const Vec3 middle = car->vehicleBound.Center();
        const Vec3 size = car->vehicleBound.Size();
        // The height to show comes from the car's length, or from 2.2 times its height if that is
        // more. A car 4 long and 1.5 high gives max(4, 3.3) = 4. At 16:9 the factor is 0.9, so 3.6
        // is shown; at 4:3 it is 1.2, so 4.8 is shown and the ends of the car still fit the
        // narrower picture.
        const float height = std::max(size.z, 2.2f * size.y) * std::max(0.9f, 1.6f / Screen::Aspect());
        Owner().LookAt(middle);
        // Turns that height into an angle at the current distance, so the car looks equally large
        // from each camera place. A height of 3.6 seen from 12 away gives 2 * atan(1.8 / 12),
        // about 17 degrees.
        Sibling<Camera>()->fieldOfView = 2 * std::atan(height / 2 / Distance(Owner().Position(), middle)) * kRadToDeg;
    }
};

void AddViewRatings(SceneObject& canvas, DealsCarView& view) {
    SceneObject& card = AddPanel(canvas, "Ratings", BottomLeft(kMargin, 20, 420, 116), kNavy.WithAlpha(0.86f));
    const TextStyle caption = kLabel.In(kMist).OfSize(22).AlignLeft();
    AddLabel(card, "SpeedCaption", "Garage.Speed", TopLeft(22, 16, 140, 38), caption);
    view.CarSpeed = AddLabel(card, "Speed", Literal(), TopRight(22, 16, 224, 38), kHeading.In(kAmber).AlignLeft());
    AddLabel(card, "HealthCaption", "Garage.Health", BottomLeft(22, 16, 140, 38), caption);
    SceneObject& bars = AddRow(card, "Health", BottomRight(22, 22, 224, 26), 6, 0);
    // The row has room for six bars: 6 * 32 plus five gaps of 6 is 222 of 224.
    for (Ref<Image>& bar : view.healthBars) bar = AddPicture(bars, "Bar", "", Sized(32, 26));
    view.barON = Sprite::Load("garage/bar_on");
    view.barOFF = Sprite::Load("garage/bar_off");
}

void AddViewColours(SceneObject& canvas, DealsCarView& view) {
    constexpr int kSliderSlot = 4;
    SceneObject& card = AddPanel(canvas, "Colours", BottomRight(kMargin, 20, 560, 116), kNavy.WithAlpha(0.86f));
    view.ColorButtonParent = AddGroup(card, "Palette");
    SceneObject& row = AddRow(*view.ColorButtonParent, "Swatches", Left(28, 0, 400, 84), 20, 0);
    // The view counts colour slots from 1 while its array starts at 0, hence the slot - 1 below.
    for (int slot = 1; slot <= std::ssize(view.ColorButtons); ++slot) {
        Image& paint = AddSwatch(row, "Colour" + std::to_string(slot), Sized(84, 84));
        paint.Owner().Parent()->Require<Button>().onClick.Subscribe(
            &view, Call(view, &DealsCarView::ColorButton_MultipleColor_func, slot));
        view.ColorButtons[slot - 1] = paint;
        // The icon is worked out again from ChosenColor(), so no click handler has to move the
        // tick. The slot is captured by value because the loop variable changes.
        MenuParts::KeepShowing(AddIcon(paint.Owner(), "check", Sized(44, 44), kAmber),
                               [&view, slot] { return view.ChosenColor() == slot ? "check" : ""; });
    }
    // The view places the button at (100, -125) from this point.
    SceneObject& origin = AddGroup(*view.ColorButtonParent, "SliderButtonOrigin", Right(170, 125, 0, 0));
    Image& wheel = AddPicture(origin, "AccentColour", "garage/colour_wheel", Sized(84, 84));
    MakeButton(wheel.Owner(), Call(view, &DealsCarView::ColorButton_MultipleColor_func, kSliderSlot));
    view.ColorSliderButton = wheel.GetRect();

    view.SliderPanel = AddGroup(card, "SliderPanel");
    Slider& slider = AddSlider(*view.SliderPanel, "DemoSlider", Left(28, 0, 410, 48));
    slider.maxValue = 5;
    // The view has to work out its colour first; in the other order the bar would show the colour
    // of the previous value.
    slider.onValueChanged.Subscribe(&view, [&view, &slider](float value) {
        view.Demo_ColorSliderValueChange(value);
        slider.fillRect->Owner().Require<Image>().color = view.DemoColorFromSlider;
    });
    AddIconButton(*view.SliderPanel, "CloseSlider", "check", Right(24, 2, 76, 72),
                  Call(view, &DealsCarView::CloseSlider), kGreen);
    // The slider panel covers the same card as the palette, so it starts hidden.
    view.SliderPanel->SetActive(false);
}

}  // namespace

void BuildDeals(Scene& scene) {
    Dialogs::AddDialogManager(scene);
    MenuParts::AddBackFunction(scene, "Garage");
    AddPortraitLighting(scene);
    SceneObject& canvas = AddCanvas(scene);
    auto& deals = canvas.Add<Deals>();
    AddBackdrop(canvas, Backdrop::DimmedTown);
    SceneObject& trailing = AddTitleBar(canvas, "Garage.Deals", Call(deals, &Deals::BackFromDeals)).trailing;
    deals.coinBalance = AddCurrencyPill(trailing, "Coins", Art::kCoin, Sized(156, 46));
    AddIconButton(trailing, "Settings", "settings", Sized(kIconButtonSize, 66), Call(deals, &Deals::SettingsBtn));

    std::vector<_DynamicCarProperties> cars = CarsForSale();
    // Taking the smaller size means the list can shrink but never grow: six cars become four, and
    // two stay two.
    cars.resize(std::min(cars.size(), std::size(kDealSkies)));
    // With no cars the heading says so, and the loop below adds no cards.
    AddLabel(canvas, "Heading", cars.empty() ? "Garage.Empty" : "Deals.Heading", Center(0, 230, 1000, 56),
             kTitle.Outlined());
    SceneObject& row = AddRow(canvas, "Offers", MiddleBand(-18, 410), 20);
    for (const _DynamicCarProperties& car : cars) AddDeal(row, car, deals);

    Button& garage =
        AddButton(canvas, "ToGarage", "Menu.Garage", Center(0, -290, 380, 84), Call(deals, &Deals::GarageBtn));
    MarkAsGarageEntry(garage.Owner(), "deals");
    // The label starts at 140 to clear the car picture, which ends at 16 + 124.
    LabelOf(garage).GetRect().Stretch(140, 4, 16, 4);
    deals.CarOnGarageBtn = AddPicture(garage.Owner(), "Car", "", Left(16, 0, 124, 62));
}

void BuildDealsCarView(Scene& scene) {
    MenuParts::AddBackFunction(scene, "Deals");
    const Showroom showroom = AddShowroom(scene);
    SceneObject& eye = showroom.camera.Owner();
    // Raises the parent by 2.4, while the camera itself is then set 1 below it and 12.5 back.
    eye.Parent()->SetPosition(eye.Parent()->Position() + kUp * 2.4f);
    eye.SetLocalPosition({0, -1, -12.5f});
    // Must be on the camera's own object, because it looks for the Camera beside it.
    eye.Add<FrameViewedCar>();

    SceneObject& canvas = AddCanvas(scene);
    auto& view = canvas.Add<DealsCarView>();
    view.carSpawnPoint = showroom.spawnPoint;
    MenuParts::KeepShowing(AddTitleBar(canvas, Literal(), Call(view, &DealsCarView::BackToDeals)).title,
                           [&view] { return view.ViewedCar().DisplayName(); });
    AddViewRatings(canvas, view);
    AddViewColours(canvas, view);
}

}  // namespace tarnhill
