/*
 * Shows a short notice when an achievement is unlocked, and a screen that lists them all with the
 * player's progress. Both draw on the same table, whose entries supply the id, the texts, the icon
 * and the colour. ShowUnlocked builds its notice hidden and leaves the timing to a Notice
 * component, which queues behind earlier ones through a shared end time. ShowAll asks its caller
 * which achievements are earned and keeps no record of its own.
 */
#include "content/services/Achievements.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/services/Overlay.h"
#include "content/sounds/Sounds.h"
#include "content/theme/Controls.h"
#include "content/theme/Motion.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/BackKeyCapture.h"
#include "game/level/LevelSupport.h"
#include "game/level/hud/UIManager.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill::Achievements {
namespace {

using namespace Theme;
using Q = QelGameConstants;

// A row of the table. `id` is what callers pass and are asked about, while `name` only leads to
// the texts and names the row in the list, so the two may differ.
struct Achievement {
    std::string_view id;
    const char* name;  ///< Of its texts.
    const char* icon;
    Color color;

    // For "CarCollector" and "Title" this gives "Achievement.CarCollector.Title".
    std::string Key(const char* text) const { return std::string("Achievement.") + name + "." + text; }
};

/// Roughly in the order in which a player earns them.
constexpr Achievement kAchievements[] = {
    {Q::ACH_SafetyFirst, "SafetyFirst", "airline_seat_recline_normal", kGreen},
    {Q::ACH_CarCollector, "CarCollector", "directions_car", kRed},
    {Q::ACH_ProDriver, "ProDriver", "local_parking", kBlue},
    {Q::ACH_Novice, "Novice", "school", kGreen},
    {Q::ACH_Skilled, "Skilled", "traffic", kTeal},
    {Q::ACH_Seasoned, "Seasoned", "train", kBlue},
    {Q::ACH_Proficient, "Proficient", "navigation", kPurple},
    {Q::ACH_Advanced, "Advanced", "local_shipping", kOrange},
    {Q::ACH_Expert, "Expert", "ac_unit", kRed},
    {Q::ACH_Licenseholder, "Licenseholder", "assignment_ind", kAmber},
    {Q::ACH_Blueprint_collector, "Blueprints", "map", kBlue},
    {Q::ACH_Extreme, "Extreme", "whatshot", kOrange},
    {Q::ACH_Experience_gained, "Experience", "stars", kPurple},
};
constexpr float kNoticeSeconds = 3;

// The real time at which the last queued notice ends. A time in the past means that the next one
// can show at once.
PerLaunch<float> noticesBusyUntil;

// An unearned medal keeps its icon but loses its own colour and its border.
void AddMedal(SceneObject& parent, const Achievement& achievement, bool earned) {
    Image& medal = AddShape(parent, "Medal", Left(12, 0, 64, 64), earned ? achievement.color : kSlate.WithAlpha(0.45f),
                            Image::kRound);
    medal.borderWidth = earned ? 4 : 0;
    medal.borderColor = kAmber;
    AddIcon(medal.Owner(), achievement.icon, Sized(38, 38));
}

void AddEntry(SceneObject& list, const Achievement& achievement, bool earned) {
    SceneObject& row = AddShape(list, achievement.name, Sized(0, 84), kMist, 18).Owner();
    AddMedal(row, achievement, earned);
    // The left margin of 92 clears the medal, which ends at 76, and the right one of 70 clears the
    // status icon, which takes up 58.
    AddLabel(row, "Title", achievement.Key("Title"), Fill(92, 40, 70, 8),
             kLabel.In(earned ? kInk : kSoftInk).AlignLeft());
    AddLabel(row, "Goal", achievement.Key("Goal"), Fill(92, 8, 70, 44), kBody.OfSize(20).In(kSoftInk).AlignLeft());
    AddIcon(row, earned ? "check_circle" : "lock", Right(18, 0, 40, 40), earned ? kGreen : kSlate.WithAlpha(0.6f));
}

/// Shows its notice after those that are ahead of it.
class Notice : public Component {
public:
    Ref<SceneObject> plate;

private:
    void OnStart() override { StartRoutine(Play()); }

    Routine Play() {
        const float wait = std::max(*noticesBusyUntil - Time::RealNow(), 0.f);
        // The slot is reserved before the first wait, so that a notice starting meanwhile queues
        // behind this one. Three that start at 10 s wait 0, 3 and 6 s, and move the end to 13, 16
        // and 19 s.
        noticesBusyUntil = Time::RealNow() + wait + kNoticeSeconds;
        co_await RealSeconds(wait);
        plate->SetActive(true);
        AudioSource::PlayDetached(Sounds::Unlock());
        co_await RealSeconds(kNoticeSeconds);
        // The owner is the whole overlay, so the plate goes with it.
        Owner().Destroy();
    }
};

}  // namespace

// An id that isn't in the table is ignored.
void ShowUnlocked(const std::string& id) {
    const Achievement* achievement = std::ranges::find(kAchievements, id, &Achievement::id);
    if (achievement == std::end(kAchievements)) return;

    const BuildScope building;
    SceneObject& overlay = CreateOverlay("AchievementNotice", kOrderBanner);
    // While driving, the top centre holds the banner, the compass, the free drive's tally and the checkpoint tick, so
    // the notice goes beside the speedometer, under the health bar and above the callouts of either side. Elsewhere it
    // takes the banner's place in the middle of the title bar, between the title and the balances, and so stays above
    // what a screen puts under its title bar, such as the garage's category strip.
    const bool driving = UIManager::ui && IsShown(UIManager::ui->onScreenUIPanel);
    // Chosen when the notice is created, so one that waits in the queue keeps this place even if
    // driving starts or ends meanwhile.
    const Place place = driving ? TopLeft(176, 124, 360, 72) : Top(0, 4, kBannerWidth, 76);
    SceneObject& plate =
        AddShape(overlay, "Plate", place, kNavy.WithAlpha(driving ? 0.94f : 1.f), Image::kRound).Owner();
    plate.SetActive(false);
    plate.Add<Entrance>(1.f, driving ? Vec2{-60, 0} : Vec2{0, 60});
    AddMedal(plate, *achievement, true);
    // Centres a band of 64, the medal's height: 4 above and below while driving, 6 elsewhere. The
    // caption takes the upper 28 of it and the title the lower 36.
    const float inset = (place.size.y - 64) / 2;
    AddLabel(plate, "Caption", "Achievement.Unlocked", Fill(90, inset + 36, 24, inset),
             kCaption.In(kAmber).OfSize(18).AlignLeft());
    AddLabel(plate, "Title", achievement->Key("Title"), Fill(90, inset, 24, inset + 28), kLabel.In(kWhite).AlignLeft());
    // The component sits on the overlay because the plate stays inactive until its turn comes.
    overlay.Add<Notice>().plate = plate;
}

// `isUnlocked` is called once for each achievement while the screen is built, so one earned while
// it is open doesn't appear until it is opened again.
void ShowAll(const std::function<bool(const std::string&)>& isUnlocked) {
    const BuildScope building;
    SceneObject& overlay = CreateOverlay("Achievements", kOrderFullScreenAdvert);
    SceneObject& panel = AddPopup(overlay, "Popup", "Achievement.Screen", {820, 620}, Dismiss(overlay), kPurple).panel;
    overlay.Add<BackKeyCapture>(Dismiss(overlay));

    // The extra 52 at the top leaves a strip for the progress bar and the count, which end at 40
    // and 48 below the header.
    const ScrollRect& list = AddScrollList(panel, "List", Fill(16, 16, 16, kPopupHeader + 52), Direction::Vertical, 10);
    int earnedCount = 0;
    for (const Achievement& achievement : kAchievements) {
        const bool earned = isUnlocked(std::string(achievement.id));
        earnedCount += earned;
        AddEntry(list.content->Owner(), achievement, earned);
    }
    // The cast comes before the division, because whole numbers would leave the bar empty until
    // everything is earned. With 5 of the 13 it is filled to about 0.38.
    AddProgressBar(panel, "Progress", TopLeft(30, kPopupHeader + 14, 640, 26), kAmber, kMist).fillAmount =
        static_cast<float>(earnedCount) / std::size(kAchievements);
    AddLabel(panel, "Count", Literal(fmt::format("{} / {}", earnedCount, std::size(kAchievements))),
             TopRight(30, kPopupHeader + 6, 110, 42), kHeading.AlignRight());
}

}  // namespace tarnhill::Achievements
