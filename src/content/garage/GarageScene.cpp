/*
 * Puts the garage together from a showroom, the browsing controls, the category strip, the panels
 * and the popups. `BuildGarage` makes the `BaseGarage`, the details manager and the back handler,
 * then passes them round as one `GarageScreen`. The builders here store their controls in the
 * fields of those three and point the clicks at the garage or the strip. Changes of car and
 * category travel the other way, as events that the details manager subscribes to.
 */
#include "content/dialogs/Dialogs.h"
#include "content/garage/GarageParts.h"
#include "content/garage/GarageScenes.h"
#include "content/garage/GarageScreen.h"
#include "content/garage/MagnifyList.h"
#include "content/garage/Showroom.h"
#include "content/menus/MenuParts.h"
#include "content/offers/CurrencyNotice.h"
#include "content/theme/Feedback.h"
#include "engine/render/Camera.h"
#include "game/garage/showroom/AutoAdjustCamera.h"
#include "game/garage/widgets/CategoryButton.h"
#include "game/menus/offers/ShowNotEnoughCurrencyPopUp.h"

namespace tarnhill {
namespace {

using namespace Theme;
using enum VehicleCategory;

/// The first car's category is in the middle, and the cheaper ones follow it.
constexpr VehicleCategory kStripOrder[] = {CONCEPT, SAVAGE, HOTROD, _911,   VINTAGE, HATCHBACK,
                                           SEDAN,   SUV,    SPORTS, MUSCLE, TRUCKS,  BUS};
// Also the side of the square arrows at both ends of the bar, and so the inset of the list between
// them.
constexpr float kStripHeight = 64;

void AddCategory(SceneObject& row, VehicleCategory category, ToggleGroup& group, BaseGarage& garage) {
    // The element is 50 high, which leaves 7 above and below it in the strip of 64.
    SceneObject& element = AddGroup(row, NameOf(category) + "Button", Sized(176, kStripHeight - 14));
    auto& toggle = element.Add<Toggle>();
    GiveFeedback(toggle);
    toggle.disabledTint = kWhite;
    toggle.group = group;
    toggle.onLook = AddShape(element, "Chosen", Fill(), kAmber, Image::kRound).Owner();
    AddLabel(element, "Label", Literal(), Fill(12, 2, 12, 2), kHeading.OfSize(22));

    auto& button = element.Add<CategoryButton>();
    button.CarCategory = category;
    button.SelectedTextColor = kInk;
    button.OriginalColor = Color::Hex(0xD5E2FA);
    // The garage takes the category by name, not by enum value, with 0 as the second argument. It
    // is also passed as the subscriber, since the handler holds a reference to it.
    button.chosen.Subscribe(&garage, [&garage](VehicleCategory chosen) { garage.SetCarCategory(NameOf(chosen), 0); });
}

UIMagnifyScroller& AddCategoryStrip(SceneObject& canvas, const GarageScreen& screen) {
    SceneObject& bar = AddShape(canvas, "Categories", TopBand(kTitleBarHeight, kStripHeight, kMargin),
                                kNavy.WithAlpha(0.96f), Image::kRound)
                           .Owner();
    screen.back.CarCategoryScrollPanel = bar;
    // Inset by the strip's height at the left and right, which leaves exactly the two squares that
    // the arrows fill.
    UIMagnifyScroller& strip =
        AddMagnifyList(bar, "Strip", Fill(kStripHeight, 0, kStripHeight, 0), Direction::Horizontal, 4);
    // One group for the whole strip: every category's toggle joins it in the loop below.
    auto& group = bar.Add<ToggleGroup>();
    for (VehicleCategory category : kStripOrder)
        AddCategory(strip._scrollingPanel->Owner(), category, group, screen.garage);

    // Makes an arrow at one end of the bar and returns its object for the garage to keep. The same
    // step runs on a click and on the key.
    const auto addArrow = [&](const char* name, const char* icon, const Place& place, Action step, Key key) {
        SceneObject& arrow = AddGroup(bar, name, place);
        BindKeys(MakeButton(arrow, std::move(step)), {key});
        AddIcon(arrow, icon, Sized(48, 48));
        return &arrow;
    };
    // The strip runs sideways, yet its keys are Up and Down, because Left and Right already step
    // through the cars in `AddBrowsing`.
    screen.garage.CategoryUpBtn = addArrow("PreviousCategory", "chevron_left", Left(0, 0, kStripHeight, kStripHeight),
                                           Call(strip, &UIMagnifyScroller::ScrollPrev), Key::Up);
    screen.garage.CategoryDownBtn = addArrow("NextCategory", "chevron_right", Right(0, 0, kStripHeight, kStripHeight),
                                             Call(strip, &UIMagnifyScroller::ScrollNext), Key::Down);
    return strip;
}

/// What stands round the car, and gives way while it is being painted.
void AddBrowsing(SceneObject& canvas, const GarageScreen& screen) {
    // Where the upper controls start: 80 units below the title bar, made up of the strip's 64 and
    // a gap of 16.
    constexpr float kBelowStrip = kTitleBarHeight + kStripHeight + 16;
    SceneObject& controls = AddGroup(canvas, "Browsing");
    // All the browsing controls hang under this one object, so the back handler can treat them as
    // a unit.
    screen.back.FadePanel = controls;

    Button& previous = AddIconButton(controls, "PreviousCar", "chevron_left", Left(kMargin, -10, 84, 104),
                                     Call(screen.garage, &BaseGarage::_Previous));
    Button& next = AddIconButton(controls, "NextCar", "chevron_right", Right(kMargin, -10, 84, 104),
                                 Call(screen.garage, &BaseGarage::_Next));
    BindKeys(previous, {Key::Left});
    BindKeys(next, {Key::Right});
    // `BuildGarage` reads these two fields again for the strip's `hiddenWhileMoving`, so they must
    // be set before that.
    screen.garage.PreviousButton = previous.Owner();
    screen.garage.NextButton = next.Owner();

    AddButton(
        controls, "Deals", "Garage.Deals", TopRight(kMargin, kBelowStrip, 190, 58), [] { Scenes::Load("Deals"); }, kRed,
        "local_offer");
    SceneObject& brand =
        AddShape(controls, "Designer", TopLeft(kMargin, kBelowStrip, 260, 50), kGlass, Image::kRound).Owner();
    AddPicture(brand, "Star", Art::kStar, Left(10, 0, 34, 34));
    AddLabel(brand, "Label", "Garage.Designer", Fill(50, 4, 16, 4), kLabel.In(kAmber).OfSize(22));
    screen.details.DesignerCarBrandImage = brand;
}

BaseGarage& AddGarage(Scene& scene) {
    const Showroom showroom = AddShowroom(scene);
    showroom.camera.Owner().Add<AutoAdjustCamera>().distanceMultiplier = 1.25f;
    auto& garage = scene.Add("Garage").Add<BaseGarage>();
    garage.carSpawnPoint = showroom.spawnPoint;
    garage.AutoAdjustCam = true;
    // Taken from the showroom's camera, so the angle is set in one place and the garage starts out
    // agreeing with it.
    garage.newFOV = showroom.camera.fieldOfView;
    garage.carUnlocked.Subscribe(&garage, GarageParts::PlayUnlockSound);
    return garage;
}

}  // namespace

void BuildGarage(Scene& scene) {
    Dialogs::AddDialogManager(scene);
    // Before the strip, which hides the arrows that the garage shows in the same frame.
    BaseGarage& garage = AddGarage(scene);
    SceneObject& canvas = AddCanvas(scene);
    auto& details = canvas.Add<BaseGarageUIManager>();
    // The struct holds references, so all three parts must exist by now and cannot be exchanged
    // later.
    const GarageScreen screen{garage, details, MenuParts::AddBackFunction<GarageBackButtonFunction>(scene, "Menu")};
    // Both handlers hold a reference to the details manager, which is therefore named as the
    // subscriber too.
    garage._vehicleChanged.Subscribe(&details,
                                     [&details](const BaseGarage::Car& car) { details.UpdateVehicleDetails(car); });
    garage._categoryChanged.Subscribe(
        &details, [&details](VehicleCategory category) { details.UpdateCategoryDetails(category); });

    MenuParts::AddBalances(MenuParts::AddTitleBarWithBack(canvas, "Menu.Garage").trailing);
    // Must come before the strip, because it fills the `NextButton` and `PreviousButton` that the
    // next line hands over.
    AddBrowsing(canvas, screen);
    AddCategoryStrip(canvas, screen).hiddenWhileMoving = {garage.NextButton, garage.PreviousButton};
    AddDetailPanel(canvas, screen);
    AddPaintPanel(canvas, screen);
    // The popups get a canvas of their own with the popup order, apart from the canvas of the bars
    // and panels.
    AddDownloadPopups(AddCanvas(scene, "Popups", kOrderPopup), screen);
    // The back handler needs the dialog itself, which sits on the same object as the component
    // that is returned.
    screen.back.notEnoughpopup = AddCurrencyNotice(scene).Sibling<Vantrel::DialogInstance>();
}

}  // namespace tarnhill
