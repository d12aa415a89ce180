/*
 * Builds the garage's download popups and stores the parts that change in BaseGarage, which fills
 * in their texts and progress. AddDownloadPopups makes five popups, lists three of them for the
 * back button and hides them all. Buttons either call the garage or, on plain notices, just hide
 * their popup.
 */
#include "content/garage/GarageScreen.h"
#include "content/theme/Motion.h"

namespace tarnhill {
namespace {

using namespace Theme;

/// The school's car rattles along, above a line of text.
Text& AddWaitingCar(SceneObject& panel) {
    // The reach is vertical only: a small movement with a short period.
    auto& bob = AddPicture(panel, "Car", "theme/learner_car", Top(0, kPopupHeader + 14, 200, 106)).Owner().Add<Bob>();
    bob.reach = {0, 3};
    bob.period = 0.45f;
    return AddLabel(panel, "Text", Literal(), TopBand(kPopupHeader + 126, 80, 40), kLabel.OfSize(24));
}

void AddDownloadPanel(SceneObject& canvas, BaseGarage& garage) {
    const Popup popup = AddPopup(canvas, "DownloadPanel", "Download.Title", {700, 490});
    garage.DownloadingText = AddWaitingCar(popup.panel);
    garage.FillImage = AddProgressBar(popup.panel, "Progress", BottomBand(134, 44, 50));
    // The count goes on the parent of the fill, so it is centred on the whole bar and does not
    // move with the progress.
    garage.DownloadingPercentageText =
        AddLabel(*garage.FillImage->Owner().Parent(), "Count", Literal(), Fill(4), kLabel.Outlined().OfSize(23));
    AddSecondaryButton(popup.panel, "CancelDownload", "Download.Cancel", Bottom(0, 32, 260, 72),
                       Call(garage, &BaseGarage::CancelDownload));
    garage.DownloadingPanel = popup.root;
}

// Has no button here, so hiding it again is up to the garage.
void AddCatalogueNotice(SceneObject& canvas, BaseGarage& garage) {
    const Popup popup = AddPopup(canvas, "CatalogueNotice", "Download.Title", {700, 320});
    garage.GarageLoadingPopupText = AddWaitingCar(popup.panel);
    garage.GarageLoadingPopup = popup.root;
}

// The text keys are built from a prefix: "Download.Offline" gives "Download.Offline.Title" and
// "Download.Offline.Text", so a new message needs both entries.
Popup AddMessage(SceneObject& canvas, std::string name, const std::string& keys, const char* icon, Color color) {
    const Popup popup = AddPopup(canvas, std::move(name), keys + ".Title", {680, 420}, {}, color);
    AddIcon(popup.panel, icon, Top(0, kPopupHeader + 14, 88, 88), color);
    AddLabel(popup.panel, "Text", keys + ".Text", BottomBand(124, 104, 40), kBody);
    return popup;
}

SceneObject& AddNotice(SceneObject& canvas, std::string name, const std::string& keys, const char* icon) {
    const Popup popup = AddMessage(canvas, std::move(name), keys, icon, kOrange);
    // Hides the popup without destroying it, so the garage can show the same object again.
    Button& ok = AddButton(popup.panel, "Ok", "Download.Ok", Bottom(0, 32, 260, kButtonHeight),
                           Call(popup.root, &SceneObject::SetActive, false));
    BindKeys(ok, {Key::Enter});
    return popup.root;
}

SceneObject& AddCancelQuestion(SceneObject& canvas, BaseGarage& garage) {
    const Popup popup = AddMessage(canvas, "CancelQuestion", "Download.Stop", "file_download_off", kRed);
    SceneObject& answers = AddRow(popup.panel, "Buttons", BottomBand(32, kButtonHeight), 24);
    AddSecondaryButton(answers, "StopDownload", "Download.Stop.Yes", Sized(270, kButtonHeight),
                       Call(garage, &BaseGarage::CancelDownloadYes));
    AddButton(answers, "KeepDownloading", "Download.Stop.No", Sized(270, kButtonHeight),
              Call(garage, &BaseGarage::CancelDownloadNo));
    return popup.root;
}

}  // namespace

void AddDownloadPopups(SceneObject& canvas, const GarageScreen& screen) {
    BaseGarage& garage = screen.garage;
    AddDownloadPanel(canvas, garage);
    AddCatalogueNotice(canvas, garage);
    garage.DownloadingCancelConfirmPanel = AddCancelQuestion(canvas, garage);
    garage.NoInternetPopup = AddNotice(canvas, "NoInternet", "Download.Offline", "wifi_off");
    garage.CarRedownloadPopup = AddNotice(canvas, "Redownload", "Download.Broken", "build");
    // Filled after the three popups have been created, since the list copies references that are
    // empty before then.
    screen.back.PopupsToDisable = {garage.CarRedownloadPopup, garage.NoInternetPopup,
                                   garage.DownloadingCancelConfirmPanel};
    // Hides every child of the canvas, so this has to come after the last popup is added. Anything
    // else placed on this canvas beforehand would be hidden too.
    for (SceneObject* popup : canvas.Children()) popup->SetActive(false);
}

}  // namespace tarnhill
