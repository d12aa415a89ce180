/*
 * Runs a slide show of pages together with its settings dialog, and also moves a body by keys and
 * strews coins for a level. A timer or a button leads to Turn, which starts two overlapping Fade
 * routines, one for the page that leaves and one for the page that comes. The routines, not Turn,
 * write the page index. CustomSettings changes the same PlaybackSpeed that the timer reads, and
 * stores it under the key that Demo reads on start.
 */
#include "framework/ui/demo/Demo.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/GameManager.h"
#include "framework/core/LevelManager.h"
#include "framework/core/ObjectHelper.h"
#include "framework/ui/dialogs/DialogManager.h"
#include "framework/ui/feedback/VantrelHelper.h"

namespace tarnhill::Vantrel {

namespace {

constexpr float kStepPerFrame = 0.1f;
constexpr float kCoinMargin = 2;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeInDelay = 0.3f;
/// The slider shows this less the seconds a page, so that further right is faster.
constexpr float kSliderOrigin = 35;

}  // namespace

void Movement::OnFrame() {
    if (!LevelManager::IsAnyLevelRunning()) return;
    const std::pair<Key, Vec3> directions[] = {
        {Key::Right, kRight}, {Key::Left, -kRight}, {Key::Up, kUp}, {Key::Down, -kUp}};
    // The first held key in table order wins and ends the frame, so there is no diagonal step, and
    // Right beats Left when both are down.
    for (const auto& [key, direction] : directions) {
        if (!Input::KeyHeld(key)) continue;
        Rigidbody& body = Owner().Require<Rigidbody>();
        return body.MovePosition(body.Position() + direction * kStepPerFrame);
    }
}

void SpawnCoins::OnStart() {
    const Level* level = GameManager::SelectedLevel();
    if (!level) return;
    const Vec3 low = GameManager::Instance()->WorldBottomLeftPositionXYPlane + kCoinMargin;
    const Vec3 high = GameManager::Instance()->WorldTopRightPositionXYPlane - kCoinMargin;
    // A fractional target rounds up: 2.5 gives i = 0, 1 and 2, so three coins.
    for (int i = 0; static_cast<float>(i) < level->Star3Target; ++i) {
        const Vec3 position{Random().Range(low.x, high.x), Random().Range(low.y, high.y), 0};
        Instantiate(CoinsTemplate, &Owner()).SetPosition(position);
    }
}

void Demo::OnStart() {
    PlaybackSpeed = Prefs::GetFloat(kPlaybackSpeedKey, PlaybackSpeed);
    ShowProgress();
    // Every page stays active and only its alpha tells which one is seen, so a fade never has to
    // switch objects on.
    for (const auto& page : Pages) {
        page->Owner().SetActive(true);
        page->alpha = page == Pages.front() ? 1 : 0;
    }
}

void Demo::OnFrame() {
    // The counter stands still while a dialog is open and goes on from the same value afterwards.
    if (DialogManager::IsAnyDialogOpen()) return;
    autoCounter += Time::Delta();
    if (autoCounter > PlaybackSpeed) Turn(1);
}

void Demo::NextPage() {
    Click();
    Turn(1);
}

void Demo::PreviousPage() {
    Click();
    Turn(-1);
}

void Demo::ShowOnlineTutorials() {
    Click();
    VantrelHelper::ShowOnlineTutorials();
}

void Demo::ShowStorePage() {
    Click();
    VantrelHelper::ShowStorePage();
}

void Demo::ShowExtras() {
    Click();
    VantrelHelper::ShowStorePageExtras();
}

void Demo::Click() const {
    if (ClickAudioClip) GameManager::Instance()->PlayEffect(ClickAudioClip);
}

void Demo::Turn(int step) {
    // A turn by button also restarts the wait, so the new page gets its full time.
    autoCounter = 0;
    const int count = static_cast<int>(Pages.size());
    if (count == 0) return;
    StartRoutine(Fade(pageIndex, 0, 1, 0));
    // Adding count keeps the remainder from going negative: with 5 pages, stepping back from 0
    // gives (0 - 1 + 5) % 5 = 4.
    StartRoutine(Fade((pageIndex + step + count) % count, kFadeInDelay, 0, 1));
}

void Demo::ShowProgress() const {
    if (ProgressText) ProgressText->text = FormatComposite("({0}/{1})", {pageIndex + 1, Pages.size()});
}

Routine Demo::Fade(int page, float delay, float from, float to) {
    if (delay > 0) co_await Seconds(delay);
    // Set after the delay, so the progress text changes as the new page begins to appear.
    pageIndex = page;
    ShowProgress();
    for (float fraction = 0; fraction < 1;) {
        fraction += Time::Delta() / kFadeSeconds;
        Pages[page]->alpha = Lerp(from, to, fraction);
        co_await NextFrame();
    }
}

void CustomSettings::Show() {
    playbackSpeedSlider = ObjectHelper::GetChildComponentOnNamedObject<Slider>(Owner(), "PlaybackSpeedSlider", true);
    // 30 seconds a page puts the slider at 5; a slider at 25 is read back as 10 seconds.
    playbackSpeedSlider->SetValue(kSliderOrigin - Demo->PlaybackSpeed);
    Settings::Show();
}

void CustomSettings::DoneCallback(DialogInstance& closed) {
    // Other answers leave speed and preference alone, but the base class hears of every close.
    if (closed.DialogResult() == DialogResultType::Ok) {
        Demo->PlaybackSpeed = kSliderOrigin - playbackSpeedSlider->Value();
        Prefs::SetFloat(Vantrel::Demo::kPlaybackSpeedKey, Demo->PlaybackSpeed);
        Prefs::Save();
    }
    Settings::DoneCallback(closed);
}

}  // namespace tarnhill::Vantrel
