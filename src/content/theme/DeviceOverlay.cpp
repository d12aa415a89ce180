/*
 * Shows the device's messages on a canvas of its own. Toasts arrive through a subscription, and a
 * new one replaces the one on show. Alerts are polled instead: each late frame compares the
 * device's current alert with the open popup, then closes or builds the popup to match. A pressed
 * button closes the popup and reports its index to the device.
 */
#include "content/theme/DeviceOverlay.h"

#include "content/theme/Motion.h"
#include "content/theme/Theme.h"
#include "engine/device/Device.h"
#include "engine/input/BackKeyCapture.h"

namespace tarnhill::Theme {
namespace {

constexpr float kToastSeconds = 2.5f;
/// Fits between the steering wheel and the pedals.
constexpr float kToastWidth = 560;

class DeviceOverlay : public Component {
    void OnCreate() override {
        Device::OnToast().Subscribe(this, [this](const std::string& text) {
            // The routines share `toast`, so an earlier one left running would destroy the new
            // toast when its own time ran out.
            toastTime.Cancel();
            toastTime = StartRoutine(ShowToast(text));
        });
    }

    void OnLateFrame() override {
        const Alert* alert = Device::CurrentAlert();
        if (alertPopup && !alert) alertPopup->Destroy();
        if (alert && !alertPopup) ShowAlert(*alert);
    }

    void ShowAlert(const Alert& alert) {
        const BuildScope scope;
        // The empty close action leaves out the close button, so the alert has to be answered with
        // one of its own buttons.
        const Popup popup = AddPopup(Owner(), "Alert", Literal(alert.title), {660, 380}, {}, kOrange);
        alertPopup = popup.root;
        AddLabel(popup.panel, "Message", Literal(alert.message), Fill(40, 120, 40, kPopupHeader + 8), kBody).richText =
            false;
        SceneObject& row = AddRow(popup.panel, "Buttons", BottomBand(30, kButtonHeight), 24);
        for (int i = 0; i < std::ssize(alert.buttons); ++i) {
            const auto press = [this, i] {
                alertPopup->Destroy();
                Device::PressAlertButton(i);
            };
            Button& button = AddButton(row, "AlertButton" + std::to_string(i), Literal(alert.buttons[i]),
                                       Sized(260, kButtonHeight), press, i == 0 ? kGreen : kSlate);
            if (i == 0) BindKeys(button, {Key::Enter});
            // The last button also answers the back key. With two buttons, Enter presses the first
            // and back the second; a single button takes both.
            if (i + 1 == std::ssize(alert.buttons)) popup.root.Add<BackKeyCapture>(press);
        }
    }

    // Takes the text by value, because a coroutine can outlive the string that a reference points
    // to.
    Routine ShowToast(std::string text) {
        if (toast) toast->Destroy();
        AddToast(text);
        co_await RealSeconds(kToastSeconds);
        toast->Destroy();
    }

    void AddToast(const std::string& text) {
        const BuildScope scope;
        Image& plate =
            AddShape(Owner(), "Toast", Bottom(0, 130, kToastWidth, 68), kNavy.WithAlpha(0.92f), Image::kRound);
        toast = plate.Owner();
        toast->Add<Entrance>(1.f, Vec2{0, -30});
        Text& message = AddLabel(*toast, "Message", Literal(text), Fill(30, 4, 30, 4), kLabel.In(kWhite));
        // A long text takes more lines, not more width.
        const Vec2 size = message.PreferredSize(kToastWidth - 64);
        SetPlace(*toast, Bottom(0, 130, std::min(size.x + 64, kToastWidth), std::max(size.y + 24, 68.f)));
    }

    Ref<SceneObject> alertPopup;
    Ref<SceneObject> toast;
    Timer toastTime;
};

}  // namespace

void CreateDeviceOverlay() {
    BuildScope building;
    SceneObject& overlay = MakeCanvas(SceneObject::Create("DeviceOverlay"), kOrderAlert);
    overlay.KeepAcrossLoads();
    overlay.Add<DeviceOverlay>();
}

}  // namespace tarnhill::Theme
