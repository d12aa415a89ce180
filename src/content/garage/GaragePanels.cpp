// The garage's detail panel and paint panel.
#include "content/garage/GarageParts.h"
#include "content/garage/GarageScreen.h"
#include "content/theme/Motion.h"
#include "engine/ui/Layout.h"
#include "game/garage/widgets/ColorPicker.h"

namespace tarnhill {
namespace {

using namespace Theme;
using namespace GarageParts;

// The two rating rows are set out for this height: Health covers 14 to 44 from the bottom and
// Speed 46 to 76, leaving the top for the name and number.
constexpr float kCardHeight = 136;
constexpr float kActionHeight = 88;

/// Shows a notice in place of the details while the category has no car.
class EmptyCategoryNotice : public Component {
public:
    // AddDetailPanel sets both before the first frame; they are used without a check.
    Ref<SceneObject> details, notice;

private:
    void OnLateFrame() override {
        // Looked up again every frame, so a change of category needs no notification.
        const bool isEmpty = BaseGarage::LocalGarageOrder().empty();
        details->SetActive(!isEmpty);
        notice->SetActive(isEmpty);
    }
};

// Adds one rating row and returns its bar and its figure through the last two parameters, so the
// details manager can update them.
void AddRating(SceneObject& card, const char* name, const char* caption, float y, Color color, Ref<Image>& fill,
               Ref<Text>& figure) {
    SceneObject& row = AddGroup(card, name, BottomBand(y, 30, 22));
    AddLabel(row, "Caption", caption, Left(0, 0, 130, 30), kCaption.In(kMist).AlignLeft());
    // The bar starts at 136 to clear the caption's 130 and stops 62 short of the right edge to
    // clear the figure's 56.
    fill = AddProgressBar(row, "Bar", Fill(136, 6, 62, 6), color, kBlack.WithAlpha(0.35f));
    figure = AddLabel(row, "Figure", Literal(), Right(0, 0, 56, 30), kHeading.In(kWhite).OfSize(23).AlignRight());
}

void AddCarCard(SceneObject& parent, BaseGarageUIManager& details) {
    SceneObject& card = AddPanel(parent, "CarCard", BottomLeft(kMargin, 20, 520, kCardHeight), kNavy.WithAlpha(0.86f));
    details.CarName =
        AddLabel(card, "CarName", Literal(), TopLeft(22, 10, 390, 48), kTitle.In(kWhite).OfSize(34).AlignLeft());
    details.CarNumber =
        AddLabel(card, "CarNumber", Literal(), TopRight(22, 16, 80, 36), kLabel.In(kAmber).AlignRight());
    AddRating(card, "Speed", "Garage.Speed", 46, kAmber, details.CarSpeedFill, details.CarSpeed);
    AddRating(card, "Health", "Garage.Health", 14, kGreen, details.CarHealthFill, details.CarHealth);

    // The negative offset puts the badge above the card: it is 44 high and starts 54 up, which
    // leaves a gap of 10. As a child of the card it is hidden along with the details.
    SceneObject& locked =
        AddShape(card, "Locked", TopLeft(0, -54, 200, 44), kNavy.WithAlpha(0.86f), Image::kRound).Owner();
    AddPicture(locked, "Lock", Art::kLock, Left(14, 0, 30, 30));
    AddLabel(locked, "Label", "Garage.Locked", Fill(48, 4, 16, 4), kLabel.In(kWhite).OfSize(22));
    details.UnlockVehicleLabel = locked;
}

void AddUnlockButtons(SceneObject& row, BaseGarage& garage, BaseGarageUIManager& details) {
    const Place place = Sized(236, kActionHeight);
    // Stores a button's object and caption in the manager's fields, then hides the button. The
    // ways to pay therefore all start hidden, until one that suits the car is shown.
    const auto adopt = [](const Button& button, Ref<SceneObject>& object, Ref<Text>& caption) {
        object = button.Owner();
        caption = LabelOf(button);
        object->SetActive(false);
    };
    adopt(AddVideoButton(row, Sized(290, kActionHeight), Call(garage, &BaseGarage::WatchVideoToUnlockCar)),
          details.WatchVideoButton, details.WatchVideoButtonText);
    // Has to follow adopt, which is what fills in this reference.
    details.WatchVideoButtonText->fontSize = 30;
    adopt(AddCoinsButton(row, place, Call(garage, &BaseGarage::CoinPurchaseButton)), details.CoinsButton,
          details.CoinButtonText);
    adopt(AddButton(row, "BuyWithBlueprints", Literal(), place, Call(garage, &BaseGarage::BluePrintPurchaseButton),
                    kBlue, Art::kBlueprint),
          details.BluePrintsButton, details.BluePrintsButtonText);
    adopt(
        AddButton(row, "BuyWithKeys", Literal(), place, Call(garage, &BaseGarage::KeyPurchaseButton), kTeal, Art::kKey),
        details.KeysButton, details.KeysButtonText);

    // Not passed through adopt, so unlike the payment buttons it starts visible.
    Button& drive = AddButton(row, "Drive", Literal(), Sized(320, kActionHeight), Call(garage, &BaseGarage::SelectCar),
                              kGreen, "play_arrow");
    BindKeys(drive, {Key::Enter});
    details.SelectCurrentCar = drive.Owner();
}

void AddActions(SceneObject& parent, const GarageScreen& screen) {
    SceneObject& row = AddRow(parent, "Actions", BottomRight(kMargin, 26, 690, kActionHeight), 16, 1);
    // The handler looks up CarCustomizePanel when pressed, so the paint panel may be built after
    // this button. It binds to the back function itself and not to the GarageScreen parameter,
    // which need not outlive this call.
    screen.details.ColorButton =
        AddIconButton(
            row, "Paint", "palette", Sized(kActionHeight + 8, kActionHeight),
            [&back = screen.back] { back.ShowCustomizePanel(!back.CarCustomizePanel->ActiveSelf()); }, kTeal)
            .Owner();

    SceneObject& xp = AddShape(row, "XpLabel", Sized(250, kActionHeight), kNavy.WithAlpha(0.86f), 20).Owner();
    AddLabel(xp, "Label", Literal(), Fill(76, 6, 12, 6), kHeading.In(kWhite).OfSize(22));
    AddPicture(xp, "Badge", Art::kXpBadge, Left(14, 0, 58, 58));
    screen.details.UnlockByXPLabel = xp;

    SceneObject& buttons = AddRow(row, "Buttons", Sized(0, kActionHeight));
    // The row starts with no width and takes its size from its contents, so hidden payment buttons
    // leave no gap.
    buttons.Add<ContentSizeFitter>().horizontal = true;
    screen.details.BottomButtonsPanel = buttons;
    screen.details.WatchVideos = Vantrel::LocalisableText::CreateLocalised("Garage.Videos");
    AddUnlockButtons(buttons, screen.garage, screen.details);
}

void AddPaletteColor(SceneObject& row, int slot, const GarageScreen& screen) {
    Image& paint = AddSwatch(row, "Colour" + std::to_string(slot), Sized(84, 84));
    SceneObject& button = *paint.Owner().Parent();
    // The slot is noted before the colour function runs, so that function can rely on it. The slot
    // is captured by value, the garage and the swatch by reference.
    button.Require<Button>().onClick.Subscribe(&paint, [&garage = screen.garage, &paint, slot] {
        garage.CurrentColorNoToUnlock(slot);
        garage.ColorButton_MultipleColor_func(paint);
    });
    SceneObject& blip = AddShape(button, "VideoBlip", BottomRight(-8, -4, 40, 40), kPurple, Image::kRound).Owner();
    AddIcon(blip, "smart_display", Sized(26, 26));
    // Slots count from 1 and the arrays from 0.
    screen.details.ColorButtons[slot - 1] = paint;
    screen.details.VideoBlips[slot - 1] = blip;
}

void AddPalette(SceneObject& panel, const GarageScreen& screen) {
    BaseGarageUIManager& details = screen.details;
    // The 220 on the right is kept for the Done button, which takes 24 + 176. AddColorField uses
    // the same margins because its slider replaces the palette in the same place.
    SceneObject& palette = AddGroup(panel, "Palette", Fill(24, 0, 220, 0));
    details.ColorPallete = palette;
    SceneObject& row = AddRow(palette, "Colours", Left(0, 0, 400, 84), 18, 0);
    for (int slot = 1; slot <= std::ssize(details.ColorButtons); ++slot) AddPaletteColor(row, slot, screen);
    // Attached to the last swatch's video mark, so it has to come after the loop that creates the
    // marks. It starts at 46 to clear the mark's width of 40.
    details.ColorPalleteAdsValueText = AddLabel(*details.VideoBlips.back(), "Videos", Literal(), Left(46, 0, 124, 36),
                                                kCaption.In(kWhite).AlignLeft());

    Button& any = AddBlankButton(palette, "AnyColour", Right(0, 2, 270, 76),
                                 Call(screen.garage, &BaseGarage::ColorSliderPurchaseButton));
    AddPicture(any.Owner(), "Wheel", "garage/colour_wheel", Left(12, 0, 54, 54));
    SceneObject& lines = AddColumn(any.Owner(), "Lines", Fill(72, 2, 10, 2), 0);
    AddLabel(lines, "Label", "Garage.AnyColour", Sized(186, 32), kHeading.In(kWhite).OfSize(23));
    // Coin and amount share a group, so the manager can hide the price as a whole.
    SceneObject& price = AddGroup(lines, "Price", Sized(126, 30));
    AddPicture(price, "Coin", Art::kCoin, Left(0, 0, 28, 28));
    details.ColorSliderCoins =
        AddLabel(price, "Amount", Literal(), Fill(34, 0, 0, 0), kHeading.In(kWhite).OfSize(23).AlignLeft());
    details.PurchaseSliderUnlockCoins = price;
}

void AddColorField(SceneObject& panel, BaseGarageUIManager& details) {
    SceneObject& slider = AddGroup(panel, "ColourSlider", Fill(24, 0, 220, 0));
    details.PurchaseSlider = slider;
    AddIconButton(slider, "BackToPalette", "palette", Left(0, 2, 76, 72),
                  Call(details, &BaseGarageUIManager::SetColorButtons), kSlate);
    Image& field = AddPicture(slider, "ColourField", "garage/colour_field", Fill(96, 12, 0, 12));
    field.fit = Image::Fit::Stretch;
    field.cornerRadius = 14;
    // A plain picture has to be made a target for touches before the picker can receive them.
    field.raycastTarget = true;
    // It starts on pure red.
    Image& marker = AddShape(field.Owner(), "Marker", {{0.02f, 0.5f}, {0.02f, 0.5f}, {0.5f, 0.5f}, {}, {30, 30}},
                             kWhite, Image::kRound);
    // Both ends of the gradient are clear, so just the ring is drawn and the colour being picked
    // shows through the middle.
    marker.gradient = Gradient{kClear, kClear};
    marker.borderWidth = 5;
    details.cPicker = field.Owner().Add<ColorPicker>();
    details.cPicker->pickerObj = marker.GetRect();
    details.cPicker->alphaTolerancy = 10;
    // The palette is shown first; the manager switches between the two.
    slider.SetActive(false);
}

}  // namespace

void AddDetailPanel(SceneObject& canvas, const GarageScreen& screen) {
    // The notice sits on the canvas and not in the details, so it keeps running while they are
    // hidden and can bring them back.
    auto& empty = canvas.Add<EmptyCategoryNotice>();
    empty.details = AddGroup(canvas, "Details");
    empty.notice = AddLabel(canvas, "Empty", "Garage.Empty", BottomBand(50, 60, 200), kTitle.Outlined()).Owner();
    AddCarCard(*empty.details, screen.details);
    AddActions(*empty.details, screen);
}

void AddPaintPanel(SceneObject& canvas, const GarageScreen& screen) {
    SceneObject& panel = AddPanel(canvas, "PaintPanel", Top(0, kTitleBarHeight, 1080, 112), kNavy.WithAlpha(0.96f));
    panel.Add<Entrance>(1.f, Vec2{0, 40});
    AddPalette(panel, screen);
    AddColorField(panel, screen.details);
    AddButton(panel, "PaintDone", "Garage.Done", Right(24, 2, 176, 76),
              Call(screen.back, &GarageBackButtonFunction::ShowCustomizePanel, false));
    // Hidden from the start, so the first press of the paint button, which reverses the panel's
    // active state, opens it.
    panel.SetActive(false);
    screen.back.CarCustomizePanel = panel;
}

}  // namespace tarnhill
