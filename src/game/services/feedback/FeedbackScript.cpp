/*
 * Runs the feedback form: it resets the fields, enables the submit button while there is something
 * to send, and posts the text with the player's choices and device. A tap on submit passes through
 * feedback and sendfeedback to the Post routine, whose handle also serves as the lock against a
 * second post. Opening the form leaves a "feedback" event pending, which the next reported tap
 * completes.
 */
#include "game/services/feedback/FeedbackScript.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/net/Web.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/GameConstants.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ServiceSettings.h"

namespace tarnhill {
namespace {

// Indexed by the list's position, so the order must match the options set in OnStart: "13 - 16" is
// entry 2 and is sent as "13-16". Entry 0 is the placeholder, sent as "NONE".
constexpr std::array kAgeValues{"NONE", "Below13", "13-16", "17-20", "Above21"};
constexpr std::array kGenderValues{"X", "F", "M"};
constexpr float kDimmed = 0.25f;

// The trigger sends the pending "open" along with the tap, for example action=open, submit=tap,
// source=end_screen. Any scene other than "GameOver" counts as the popup.
void ReportTap(const char* button) {
    const char* source = Scenes::Active().Name() == "GameOver" ? "end_screen" : "rate_us_popup";
    QelFirebaseHelper::LogParameters("feedback", {{button, "tap"}, {"source", source}});
}

}  // namespace

void FeedbackScript::OnEnable() {
    Clear();
    QelFirebaseHelper::LogFireBaseEvent("feedback", "action", "open", false);
}

void FeedbackScript::OnStart() {
    const std::string choose = "<" + Choose.GetValue() + ">";
    gender->SetOptions({choose, "FEMALE", "MALE"});
    age->SetOptions({choose, "BELOW 13", "13 - 16", "17 - 20", "ABOVE 21"});
    Clear();
}

void FeedbackScript::OnFrame() {
    // Spaces alone don't count as text, but a line break does.
    const bool hasOneKey = feedbackText->GetText().find_first_not_of(' ') != std::string::npos;
    submitButton->interactable = hasOneKey && !posting.IsPending();
    const float alpha = submitButton->interactable ? 1 : kDimmed;
    submitButton->Owner().Require<Image>().color = kWhite.WithAlpha(alpha);
    SubmitButtonText->color = kBlack.WithAlpha(alpha);
}

void FeedbackScript::Clear() {
    feedbackText->SetText({});
    age->SetValue(0);
    gender->SetValue(0);
    // Written after the values are reset, so that the heading is the last thing set on each list.
    age->captionText->text = "AGE GROUP";
    gender->captionText->text = "GENDER";
    submitButton->interactable = false;
}

std::string FeedbackScript::GetAge() const { return kAgeValues.at(age->Value()); }

std::string FeedbackScript::GetGender() const { return kGenderValues.at(gender->Value()); }

void FeedbackScript::feedback() {
    // The button is dimmed only at the next frame, so a second tap before that has to be stopped
    // here.
    if (posting.IsPending() || !GameConstants::isNetConnected()) return;
    ReportTap("submit");
    sendfeedback(feedbackText->GetText(), FeedbackId);
}

void FeedbackScript::sendfeedback(const std::string& text, const std::string& gameid) {
    posting = StartRoutine(Post(text, gameid));
}

// The strings are taken by value because the routine goes on after sendfeedback, and the
// references passed to it, are gone.
Routine FeedbackScript::Post(std::string text, std::string gameId) {
    const Web::Form form{{"game_id", gameId},
                         {"feedback", text},
                         {"age_group", GetAge()},
                         {"gender", GetGender()},
                         {"v", FloatToString(QelGameConstants::ApplicationVersion())},
                         {"device", Device::Info().model}};
    const auto request = Web::Post(uploadurl.empty() ? ServiceSettings::Address("feedback") : uploadurl, form);
    while (!request->IsDone()) co_await NextFrame();
    if (!request->Succeeded()) {
        Log::Warning("WWW Error: {}", request->Error());
        Device::ShowAlert({"NOT SENT", "YOUR FEEDBACK COULD NOT BE SUBMITTED. TRY AGAIN LATER.", {"OK"}});
        co_return;
    }
    Log::Debug("WWW Ok!: {}", request->Body());
    Device::ShowAlert({"SUCCESS", "YOUR FEEDBACK IS SUCCESSFULLY SUBMITTED.", {"OK"}});
    Clear();
    Owner().SetActive(false);
}

void FeedbackScript::HideFeedBackPanel() {
    Owner().SetActive(false);
    ReportTap("later");
}

}  // namespace tarnhill
