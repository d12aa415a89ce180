/*
 * Builds the banner, the full-screen card, the timed card and the consent question as overlays
 * that outlast scene loads. The first three draw on one list of messages through the shared
 * counter `shown`, so the round continues from one kind to the next. The full-screen overlays
 * close through `Dismiss`, which destroys the overlay before it runs the caller's function, so
 * that function may open another screen. The banner has no such action and stays until it is
 * hidden.
 */
#include "content/services/HouseAdverts.h"

#include "content/services/Overlay.h"
#include "content/theme/Motion.h"
#include "engine/input/BackKeyCapture.h"

namespace tarnhill {
namespace {

using namespace Theme;

struct Message {
    const char* name;  ///< Of its texts.
    const char* icon;
    Color color;

    // "Belt" with "Headline" gives "Advert.Belt.Headline".
    std::string Key(const char* text) const { return std::string("Advert.") + name + "." + text; }
};

constexpr std::array kMessages{
    Message{"Belt", "airline_seat_recline_normal", kBlue}, Message{"Phone", "phonelink_erase", kRed},
    Message{"Cyclists", "directions_bike", kTeal},         Message{"Rest", "local_cafe", kPurple},
    Message{"Crossing", "directions_walk", kOrange},
};
constexpr float kVideoSeconds = 5;

// Counts 0 to 4 give the five messages in order, and 5 starts again at the first. The reference
// stays valid after the call because the array is static.
const Message& NextMessage(int& shown) { return kMessages[shown++ % kMessages.size()]; }

/// Plays the video card in real time.
class Countdown : public Component {
public:
    Ref<Image> bar;
    Ref<Text> seconds;
    Action finished;

private:
    void OnFrame() override {
        elapsed += Time::RealDelta();
        bar->fillAmount = std::min(elapsed / kVideoSeconds, 1.f);
        // Rounds up what is left, so 4.2 seconds shows as 5 and 0 appears only at the end. The
        // clamp keeps a long last frame from giving a negative number.
        seconds->text = std::to_string(static_cast<int>(std::ceil(std::max(kVideoSeconds - elapsed, 0.f))));
        // Comes last because the action takes away the overlay that owns this component. The test
        // can hold again on a later frame, so the action must bear repeated calls, as one from
        // `Dismiss` does.
        if (elapsed >= kVideoSeconds) finished();
    }

    float elapsed = 0;
};

/// Fills the overlay with one message, and a way out at the top right.
void AddPoster(SceneObject& overlay, const Message& message, const Action& close) {
    Image& ground = AddShape(overlay, "Ground", Fill(), kWhite, 0);
    ground.gradient = Gradient{message.color, message.color.Shaded(0.45f)};
    // Takes the touches over the whole screen, so they don't reach what lies beneath.
    ground.raycastTarget = true;

    Image& rays = AddPicture(overlay, "Rays", Art::kRays, Center(-330, 20, 760, 760));
    rays.color = kWhite.WithAlpha(0.45f);
    rays.Owner().Add<Spin>();
    Image& sign = AddShape(overlay, "Sign", Center(-330, 20, 330, 330), kPaper, Image::kRound);
    sign.borderWidth = 22;
    sign.borderColor = kNavy;
    sign.shadowColor = kScrim;
    sign.shadowBlur = 24;
    sign.Owner().Add<Pulse>().amount = 0.03f;
    AddIcon(sign.Owner(), message.icon, Sized(200, 200), message.color);

    SceneObject& words = AddGroup(overlay, "Words", Center(240, 20, 660, 420));
    words.Add<Entrance>(1.f, Vec2{80, 0});
    AddLabel(words, "Sponsor", "Advert.Sponsor", TopBand(0, 40), kLabel.In(kWhite.WithAlpha(0.8f)).AlignLeft());
    AddLabel(words, "Headline", message.Key("Headline"), TopBand(48, 190), kDisplay.OfSize(72).Outlined().AlignLeft());
    AddLabel(words, "Advice", message.Key("Advice"), TopBand(250, 150), kBody.OfSize(32).In(kWhite).AlignLeft())
        .verticalAlign = VerticalAlign::Top;

    AddIconButton(overlay, "CloseAdvert", "close", TopRight(kMargin, kMargin, kIconButtonSize, kIconButtonSize), close,
                  kNavy);
    overlay.Add<BackKeyCapture>(close);
}

}  // namespace

void HouseAdverts::SetBannerVisible(bool visible) {
    // The reference is cleared as the banner is destroyed, so the next request to show one builds
    // it afresh with the next message. Showing a banner that is already up changes nothing and
    // uses up no message.
    if (!visible && banner) std::exchange(banner, nullptr)->Destroy();
    if (!visible || banner) return;

    const BuildScope building;
    const Message& message = NextMessage(shown);
    banner = CreateOverlay("Banner", kOrderBanner);
    Image& plate =
        AddShape(*banner, "Plate", Top(0, 4, kBannerWidth - 8, kBannerHeight - 8), kPaper.WithAlpha(0.94f), 14);
    plate.shadowColor = kScrim.WithAlpha(0.25f);
    AddIcon(AddShape(plate.Owner(), "Tile", Left(5, 0, 42, 42), message.color, 10).Owner(), message.icon,
            Sized(30, 30));
    // The insets keep the label off its neighbours: the tile ends at 5 + 42 = 47, before 58, and
    // the tag takes 10 + 68 = 78 of the 84 on the right.
    AddLabel(plate.Owner(), "Headline", message.Key("Headline"), Fill(58, 2, 84, 2), kLabel.OfSize(22).AlignLeft());
    AddLabel(AddShape(plate.Owner(), "Tag", Right(10, 0, 68, 24), kMist, 7).Owner(), "Label", "Advert.Tag",
             Fill(2, 0, 2, 0), kCaption.OfSize(15));
}

void HouseAdverts::ShowInterstitial(std::function<void()> closed) {
    const BuildScope building;
    SceneObject& overlay = CreateOverlay("Interstitial", kOrderFullScreenAdvert);
    // One action serves the cross, the back key and the Continue button, so `closed` runs once
    // whichever is used.
    const Action close = Dismiss(overlay, std::move(closed));
    AddPoster(overlay, NextMessage(shown), close);
    BindKeys(AddButton(overlay, "ContinueAfterAdvert", "Advert.Continue", Bottom(0, 44, 320, kButtonHeight), close),
             {Key::Enter});
}

void HouseAdverts::ShowVideo(std::function<void(bool)> closed) {
    const BuildScope building;
    SceneObject& overlay = CreateOverlay("RewardedVideo", kOrderFullScreenAdvert);
    AddPoster(overlay, NextMessage(shown), Dismiss(overlay, [closed] { closed(false); }));

    SceneObject& strip = AddShape(overlay, "Progress", Bottom(0, 40, 820, 88), kGlass, Image::kRound).Owner();
    AddPicture(strip, "Gift", Art::kGift, Left(20, 0, 60, 60));
    AddLabel(strip, "Hint", "Advert.VideoHint", Fill(96, 42, 96, 10), kLabel.OfSize(22).In(kWhite).AlignLeft());
    auto& countdown = overlay.Add<Countdown>();
    countdown.bar = AddProgressBar(strip, "Bar", BottomBand(16, 20, 96), kAmber, kNavy);
    countdown.seconds = AddLabel(strip, "Seconds", Literal(), Right(20, 0, 60, 60), kTitle.In(kWhite));
    // This action and the one for closing early are separate but test the same overlay, so
    // whichever runs first disarms the other. Closing after 3 seconds reports false, and true
    // can't follow.
    countdown.finished = Dismiss(overlay, [closed] { closed(true); });
}

void HouseAdverts::ShowConsent(std::function<void(bool)> answered) {
    const BuildScope building;
    SceneObject& overlay = CreateOverlay("AdvertConsent", kOrderFullScreenAdvert);
    // The back key shares this action, so leaving the question counts as a refusal.
    const Action decline = Dismiss(overlay, [answered] { answered(false); });
    SceneObject& panel = AddPopup(overlay, "Popup", "Advert.Consent.Title", {720, 400}).panel;
    AddIcon(AddShape(panel, "Disc", Left(44, 14, 120, 120), kMist, Image::kRound).Owner(), "verified_user",
            Sized(76, 76), kBlue);
    AddLabel(panel, "Question", "Advert.Consent.Text", Fill(190, 124, 40, kPopupHeader + 12), kBody.AlignLeft());
    SceneObject& row = AddRow(panel, "Buttons", BottomBand(30, kButtonHeight), 24);
    AddSecondaryButton(row, "DeclineAdverts", "Advert.Consent.No", Sized(290, kButtonHeight), decline);
    AddButton(row, "AllowAdverts", "Advert.Consent.Yes", Sized(290, kButtonHeight),
              Dismiss(overlay, [answered] { answered(true); }));
    overlay.Add<BackKeyCapture>(decline);
}

}  // namespace tarnhill
