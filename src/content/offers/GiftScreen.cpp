/*
 * Builds the gift screen, where the player picks one of five boxes and sees the coins won, and the
 * markers and the button that announce a gift elsewhere. The builders create the widgets and store
 * references to them in RewardInterface, whose methods the buttons call. The small components here
 * only animate or hide their own objects, driven by state they read each frame or on being
 * enabled.
 */
#include "content/offers/GiftScreen.h"

#include "content/dialogs/Dialogs.h"
#include "content/menus/MenuParts.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Motion.h"
#include "engine/audio/AudioSource.h"
#include "game/gifts/CoinShower.h"
#include "game/gifts/GiftMarkers.h"
#include "game/gifts/RewardInterface.h"

namespace tarnhill {

namespace {

using namespace Theme;
using Vantrel::LocalisableText;

constexpr const char* kBoxColours[] = {"red", "blue", "green", "purple", "orange"};
constexpr float kBoxSize = 200;
constexpr float kBoxSpacing = 228;

/// Makes the picture of a box that can be opened rattle now and then, in a wave along the row.
class Rattle : public Component {
    void OnFrame() override {
        constexpr float kPeriod = 2.2f, kLength = 0.55f;
        // The component sits on the picture, not on the button, so the area that takes the press
        // stays still while the picture moves.
        SceneObject& box = *Owner().Parent();
        // Each box further right starts 0.16 seconds later. The boxes stand at -456 to 456, which
        // gives leads from -0.32 to 0.32 seconds.
        const float lead = RectTransform::Of(box).anchoredPosition.x / kBoxSpacing * 0.16f;
        // The phase runs from 0 to 1 in the first 0.55 seconds of each 2.2 and then stays at 1,
        // where the sine is zero and the box rests. Adding a whole period keeps the argument of
        // fmod from going negative just after the start.
        const float phase = std::min(std::fmod(Time::RealNow() + kPeriod - lead, kPeriod) / kLength, 1.f);
        // A box that cannot be pressed gets a lift of 0, which also puts it back in its resting
        // position.
        const float lift = box.Require<Button>().interactable ? std::sin(phase * kPi) : 0;
        // The lift makes one arc while the tilt swings to and fro twice within it. At phase 0.375
        // the lift is 0.92 and the second sine is -1, so the tilt is about -8.3 degrees.
        Owner().SetLocalEulerAngles({0, 0, 9 * lift * std::sin(phase * 4 * kPi)});
        Owner().SetLocalPosition({0, 22 * lift, 0});
    }
};

/// Shows the picture of a closed box in two parts, and throws the lid off each time it appears.
class BurstOpen : public Component {
public:
    Ref<Image> closedBox, body, lid;

private:
    void OnEnable() override { StartRoutine(Play()); }

    Routine Play() {
        constexpr float kSeconds = 0.45f;
        // The closed box's sprite must be chosen before this object is enabled, because both parts
        // copy it only here.
        body->sprite = lid->sprite = closedBox->sprite;
        AudioSource::PlayDetached(Sounds::Unlock());
        // The lid's parent is its masked window. Moving the window takes the picture along, so the
        // cut edge stays where it is on the lid.
        SceneObject& top = *lid->Owner().Parent();
        for (float time = 0; time < kSeconds; time += Time::RealDelta()) {
            // The lid starts fast and slows down: halfway through the time, open is already 0.875.
            // The first step has open at 0, which closes the lid again after an earlier run.
            const float open = 1 - std::pow(1 - time / kSeconds, 3.f);
            top.SetLocalPosition({70 * open, 80 * open, 0});
            top.SetLocalEulerAngles({0, 0, -24 * open});
            co_await NextFrame();
        }
    }
};

void AddBoxes(SceneObject& panel, RewardInterface& screen) {
    SceneObject& row = AddGroup(panel, "Boxes", Center(0, 16, 1180, kBoxSize));
    screen.BoxesPanel = row;
    // Centres the row on 0: five boxes have four gaps of 228, so the first stands at -456.
    float x = -kBoxSpacing * (std::size(kBoxColours) - 1) / 2;
    for (const char* colour : kBoxColours) {
        // Index 0 puts each shadow ahead of the boxes among the row's children, so that it is
        // drawn beneath them.
        AddShape(row, "Shadow", Bottom(x, -8, 180, 30), kBlack.WithAlpha(0.3f), Image::kRound)
            .Owner()
            .SetSiblingIndex(0);
        Button& button = MakeButton(AddGroup(row, std::string("Box_") + colour, Center(x, 0, kBoxSize, kBoxSize)));
        // Boxes start locked. Rattle reads the same flag, so they also lie still until they can be
        // opened.
        button.interactable = false;
        button.disabledTint = {0.62f, 0.64f, 0.72f, 1};
        Image& picture = AddPicture(button.Owner(), "Picture", std::string("gifts/") + colour, Fill());
        picture.Owner().Add<Rattle>();
        button.Owner().Add<RewardBox>().BoxImage = picture;
        x += kBoxSpacing;
    }
}

/// Says why nothing can be done yet, until the screen knows the time.
class UntilTimeIsKnown : public Component {
    void OnFrame() override {
        const RewardInterface& screen = *RewardInterface::instance;
        // Either panel showing means that the time is known. Hiding its own object also ends this
        // check.
        if (screen.Title->ActiveSelf() || screen.TimeRemainingPanel->ActiveSelf()) Owner().SetActive(false);
    }
};

void AddChoice(SceneObject& canvas, RewardInterface& screen) {
    SceneObject& panel = AddGroup(canvas, "RewardScreenPanel", Center(0, -30, 1240, 600));
    screen.RewardScreenPanel = panel;
    AddShape(panel, "Shelf", Center(0, 10, 1200, 270), kNavy.WithAlpha(0.8f), 36);
    AddBoxes(panel, screen);
    const Place heading = Center(0, 216, 1100, 90);
    // This text and "Choose" share one place, so it has to disappear when the other shows.
    AddLabel(panel, "Connecting", "Gifts.Connecting", heading, kTitle.Outlined()).Owner().Add<UntilTimeIsKnown>();
    screen.Title = AddLabel(panel, "Choose", "Gifts.Choose", heading, kDisplay.Outlined()).Owner();
    screen.Title->Add<Pulse>().amount = 0.03f;

    SceneObject& wait = AddShape(panel, "TimeRemaining", Center(0, 220, 480, 120), kGlass, kPanelRadius).Owner();
    AddLabel(wait, "Caption", "Gifts.NextIn", TopBand(8, 36, 16), kLabel.In(kWhite));
    screen.TimerText = AddLabel(wait, "Timer", Literal(), BottomBand(6, 72, 16), kDisplay.OfSize(56).In(kAmber));
    screen.TimeRemainingPanel = wait;
    screen.CollectNowButton =
        AddButton(panel, "CollectNow", "Gifts.CollectNow", Center(0, -204, 420, 88),
                  Call(screen, &RewardInterface::WatchVideoToResetRewardTimer), kPurple, "smart_display")
            .Owner();
    // All three start hidden, which leaves the connecting text as the only heading until the
    // screen shows one of the others.
    for (SceneObject* part : {screen.Title.Get(), &wait, screen.CollectNowButton.Get()}) part->SetActive(false);
}

Image& AddOpeningBox(SceneObject& panel, const Place& place) {
    const float size = place.size.y;
    // For a box 320 high the body takes 155 and the lid the remaining 165.
    const float bodyHeight = size * 62 / 128;  // Where the pictures' lids end.
    SceneObject& box = AddGroup(panel, "Box", place);
    auto& burst = box.Add<BurstOpen>();
    burst.closedBox = AddPicture(box, "Closed", "", Fill());
    // This image is never drawn itself. It holds the sprite of the chosen box, from which
    // BurstOpen fills the two visible parts.
    burst.closedBox->SetEnabled(false);
    // The middle coin comes last, so it lies over the outer two, which sit 11.2 lower. The body
    // and lid are added after the coins and hide them until the lid flies off.
    for (const float x : {-56.f, 56.f, 0.f}) {
        AddPicture(box, "Coin", Art::kCoin, Bottom(x, bodyHeight - 28 - std::abs(x) * 0.2f, 84, 84));
    }
    // Each part is a masked window onto the whole picture. One is aligned to the bottom and the
    // other to the top, so that together they look like one closed box.
    const auto addPart = [&](const char* name, const Place& window, const Place& picture) -> Image& {
        SceneObject& part = AddGroup(box, name, window);
        part.Add<Mask>();
        return AddPicture(part, "Picture", "", picture);
    };
    burst.body = addPart("Body", BottomBand(0, bodyHeight), Bottom(0, 0, size, size));
    burst.lid = addPart("Lid", TopBand(0, size - bodyHeight), Top(0, 0, size, size));
    return *burst.closedBox;
}

void AddWin(SceneObject& canvas, RewardInterface& screen) {
    SceneObject& panel = AddGroup(canvas, "CoinsWonPanel", Center(0, -30, 1100, 600));
    screen.CoinsWonPanel = panel;
    Image& rays = AddPicture(panel, "Rays", Art::kRays, Center(-270, 0, 620, 620));
    rays.color = Color::Hex(0xFFE27A, 0.7f);
    rays.Owner().Add<Spin>(14.f);
    screen.BoxWon = AddOpeningBox(panel, Center(-270, -20, 320, 320));

    SceneObject& card = AddPanel(panel, "Prize", Center(270, 0, 480, 440));
    card.Add<Entrance>(1.f, Vec2{160, 0});
    screen.CoinsWonCaptionText = AddLabel(card, "Caption", Literal(), TopBand(20, 56, 24), kTitle.OfSize(36));
    SceneObject& well = AddShape(card, "Amount", TopBand(86, 116, 30), kMist, 20).Owner();
    AddPicture(well, "Coin", Art::kCoin, Left(56, 0, 84, 84));
    screen.CoinsWon = AddLabel(well, "Coins", Literal(), Fill(150, 8, 40, 8), kDisplay.OfSize(66));
    SceneObject& buttons = AddColumn(card, "Buttons", BottomBand(20, 204), 20);
    screen.DoubleItButton = AddButton(buttons, "DoubleIt", "Gifts.Double", Sized(420, 82),
                                      Call(screen, &RewardInterface::WatchVideoToDoubleCoins), kPurple, "smart_display")
                                .Owner();
    BindKeys(
        AddButton(buttons, "Done", "Gifts.Done", Sized(420, 82), Call(screen, &RewardInterface::CloseCoinsWonPanel)),
        {Key::Enter});
    screen.YouWonCoinsText = LocalisableText::CreateLocalised("Gifts.YouWon");
    screen.TotalCoinsWonText = LocalisableText::CreateLocalised("Gifts.TotalWon");
    panel.SetActive(false);

    // The shower is added after the box and the card, so its coins are drawn over both. Its place
    // has no size and only marks the box's horizontal position.
    screen.CoinAnimation = AddGroup(panel, "CoinShower", Center(-270, 0, 0, 0)).Add<CoinShower>();
    screen.CoinAnimation->coin = Sprite::Load(Art::kCoin);
}

}  // namespace

void BuildRewards(Scene& scene) {
    Dialogs::AddDialogManager(scene);
    MenuParts::AddBackFunction<RewardBackButtonFunction>(scene, "Menu");
    SceneObject& canvas = AddCanvas(scene, "Canvas", kOrderOverlay);
    // The screen component must exist before the parts are added, because they store their
    // references in it and bind their buttons to it.
    auto& screen = canvas.Add<RewardInterface>();
    AddBackdrop(canvas, Backdrop::DimmedTown);
    const Theme::TitleBar bar = AddTitleBar(canvas, "Menu.Gifts", Call(screen, &RewardInterface::Goback));
    screen.TotalCoinsDisplay = AddCurrencyPill(bar.trailing, "Coins", Art::kCoin, Sized(170, 46));
    AddChoice(canvas, screen);
    AddWin(canvas, screen);
}

SceneObject& AddGiftMarker(SceneObject& button) {
    SceneObject& marker = AddBadge(button, "GiftMarker");
    marker.Add<FreeGiftBlip>();
    return marker;
}

void AddGiftButton(SceneObject& parent, const Place& place) {
    SceneObject& box = MakeButton(AddPicture(parent, "GiftBox", "gifts/grey", place).Owner()).Owner();
    auto& button = box.Add<RewardButton>();
    // The box starts grey; this is the picture for when a gift can be collected.
    button.availableImage = Sprite::Load("gifts/red");
    button.blip = AddBadge(box);
    button.timerTextPanel = AddShape(box, "Wait", Bottom(0, -40, 150, 40), kGlass, Image::kRound).Owner();
    button.timer = AddLabel(*button.timerTextPanel, "Timer", Literal(), Fill(8, 2, 8, 2), kLabel.In(kWhite));
    // Both the badge and the wait panel start hidden, so the box claims neither a gift nor a wait
    // before its state is known.
    button.blip->SetActive(false);
    button.timerTextPanel->SetActive(false);
}

}  // namespace tarnhill
