/*
 * Shows the rating prompts and keeps two flags in the preferences: whether the player was asked,
 * and whether the store page was opened. The three prompts go through one helper, which requests a
 * dialog and sets the asked flag. The callback runs later, reads the dialog's result and may open
 * the rating page, which sets the other flag.
 */
#include "framework/ui/feedback/GameFeedback.h"

#include "engine/device/Device.h"
#include "framework/core/GameManager.h"
#include "framework/core/preferences/PreferencesFactory.h"
#include "framework/ui/dialogs/DialogManager.h"

namespace tarnhill::Vantrel::GameFeedback {

namespace {

constexpr const char* kHasRatedKey = "HasRated";
constexpr const char* kHasAskedKey = "HasAskedToRate";
constexpr const char* kTemplate = "GameFeedbackDialog";
constexpr const char* kFeedbackTitle = "GameFeedback.FeedbackTitle";
constexpr const char* kRateTitle = "GameFeedback.RateTitle";
constexpr const char* kAssumeLike = "GameFeedback.AssumeLike";

void StoreFlag(const char* key, bool value) {
    PreferencesFactory::SetInt(key, value);
    // Saved at once, so that the flag does not depend on a later save.
    PreferencesFactory::Save();
}

void LikeCallback(DialogInstance& dialog) {
    if (dialog.DialogResult() == DialogResultType::Yes) OpenRatingPage();
    // The follow-up dialog has no callback, so a No ends the exchange without touching the rated
    // flag.
    if (dialog.DialogResult() == DialogResultType::No) {
        DialogManager::Instance()->Show(
            {},
            {.titleKey = kFeedbackTitle, .text2Key = "GameFeedback.Unsure.No", .dialogButtons = DialogButtonsType::Ok});
    }
}

void RateCallback(DialogInstance& dialog) {
    const DialogResultType answer = dialog.DialogResult();
    // This callback serves both rating prompts, whose buttons differ, so Ok and Yes both count as
    // consent.
    if (answer == DialogResultType::Ok || answer == DialogResultType::Yes) OpenRatingPage();
    if (answer == DialogResultType::Custom) GameManager::Instance()->TimesPlayedForRatingPrompt = 0;
}

void Ask(const char* templateName, const char* titleKey, const char* textKey, DialogButtonsType buttons,
         void (*callback)(DialogInstance&)) {
    DialogManager::Instance()->Show(
        templateName, {.titleKey = titleKey,
                       .text2 = GlobalLocalisation::FormatText(textKey, {GameManager::Instance()->GameName}),
                       .doneCallback = callback,
                       .dialogButtons = buttons});
    // Set as soon as the dialog has been requested, so it says nothing about the answer.
    SetHasAskedToRate(true);
}

}  // namespace

bool HasRated() { return PreferencesFactory::IsFlagSet(kHasRatedKey); }
void SetHasRated(bool value) { StoreFlag(kHasRatedKey, value); }
bool HasAskedToRate() { return PreferencesFactory::IsFlagSet(kHasAskedKey); }
void SetHasAskedToRate(bool value) { StoreFlag(kHasAskedKey, value); }

void Reset() {
    SetHasRated(false);
    SetHasAskedToRate(false);
}

void GameFeedbackUnsureIfTheyLike() {
    Ask(kTemplate, kFeedbackTitle, kAssumeLike, DialogButtonsType::YesNo, LikeCallback);
}

void GameFeedbackAssumeTheyLike() { Ask("", kRateTitle, kAssumeLike, DialogButtonsType::Ok, RateCallback); }

void GameFeedbackAssumeTheyLikeOptional() {
    const char* textKey = Device::Info().platform == Platform::Ios ? "GameFeedback.AssumeLikeOptionaliOS"
                                                                   : "GameFeedback.AssumeLikeOptionalAndroid";
    Ask(kTemplate, kRateTitle, textKey, DialogButtonsType::Custom, RateCallback);
}

void OpenRatingPage() {
    const GameManager& game = *GameManager::Instance();
    const Platform platform = Device::Info().platform;
    // Every platform other than iOS, desktop included, gets the Play Market address. A visit from
    // the desktop is not recorded, so there the rated flag keeps its value.
    Device::OpenLink(platform == Platform::Ios ? game.iOSWebUrl : game.PlayMarketUrl);
    if (platform != Platform::Desktop) SetHasRated(true);
}

}  // namespace tarnhill::Vantrel::GameFeedback
