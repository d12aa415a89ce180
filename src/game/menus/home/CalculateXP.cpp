/*
 * Shows the player's XP on a bar, either by running it up over a few seconds or by setting it at
 * once, and then applies the unlocks. OnStart publishes the new XP figures first and picks one of
 * the two ways by the active scene.
 */
#include "game/menus/home/CalculateXP.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Slider.h"
#include "game/services/analytics/StateReports.h"
#include "game/state/Chapters.h"
#include "game/state/Experience.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;

}  // namespace

void CalculateXP::OnStart() {
    XPFillSlider->SetValue(Q::previousXPFloat);
    xpLevel = Experience::Value();
    // One more than the whole part: an XP value of 2.4 gives 3.
    Q::totalXPCount = static_cast<int>(xpLevel) + 1;
    Experience::xpLevelAnalytics = xpLevel + 1;

    const std::string& scene = Scenes::Active().Name();
    // InterimScreenXPManager raises the flag when its own bar starts and lowers it when that bar
    // ends, so a GameOver screen reached before the end runs the bar here.
    if (scene == "InterimScreen" || (scene == "GameOver" && Q::isIntroXPAnimPlayed)) {
        StartRoutine(XPProgress());
    } else {
        // Both, or the next run of a bar would add the XP shown here a second time.
        Q::previousXPFloat = Experience::BarFraction(xpLevel);
        Q::previousXP = xpLevel;
        XPFillSlider->SetValue(Q::previousXPFloat);
        XPBarGlow->SetActive(false);
    }
    for (const OxaChapter* chapter : Experience::CheckForChapterUnlock()) {
        if (chapter->Mode() != GameMode::Tarnhill) StateReports::ReportChapterUnlock(*chapter);
    }
    Experience::CheckForCarUnlock();
}

// Moves the bar once a frame by the share of the duration that has passed. A duration of 0 skips
// the loop, so nothing is divided by it.
Routine CalculateXP::XPProgress() {
    XPBarGlow->SetActive(true);
    Experience::BarRun run(xpLevel);
    const auto seconds = static_cast<float>(duration);
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        xpLevelInc = run.Advance(elapsed / seconds);
        XPFillSlider->SetValue(xpLevelInc);
        co_await NextFrame();
    }
    XPBarGlow->SetActive(false);
}

}  // namespace tarnhill
