/*
 * Lays out one card for each of the two challenges and hands its labels, bar, panels and buttons
 * to the game's own component through that component's fields. Labels made with an empty literal
 * are there to be filled through those fields. The card holds the parts for every state at once,
 * and some of them lie in the same place.
 */
#include "content/menus/ChallengeWidgets.h"

#include "content/sounds/Sounds.h"
#include "content/theme/Motion.h"
#include "content/theme/Theme.h"
#include "engine/audio/AudioSource.h"
#include "game/challenges/GameEventButton.h"

namespace tarnhill {
namespace {

using namespace Theme;

constexpr float kStatusWidth = 124;
constexpr float kStatusInset = 74;  ///< Leaves room for the skip button.

// Works for a component that has the fields assigned below; the cycle goes into object names, so
// the two cards' buttons can be told apart.
template <class Widget>
void AddWidget(SceneObject& row, const std::string& cycle, const char* icon, Color color) {
    SceneObject& card = AddShape(row, cycle + "Challenge", Sized(602, 76), kNavy.WithAlpha(0.86f), 20).Owner();
    auto& widget = card.Add<Widget>();
    AddIcon(AddShape(card, "Emblem", Left(10, 0, 56, 56), color, 16).Owner(), icon, Fill(9));
    widget.EventName =
        AddLabel(card, "Name", Literal(), TopLeft(78, 5, 316, 22), kCaption.In(kAmber).OfSize(17).AlignLeft());
    widget.Content =
        AddLabel(card, "Goal", Literal(), BottomLeft(78, 4, 316, 46), kLabel.In(kWhite).OfSize(18).AlignLeft());

    const TextStyle clock = kLabel.In(kWhite).OfSize(22);
    widget.EventCountDownTimer =
        AddLabel(card, "TimeLeft", Literal(), TopRight(kStatusInset, 10, kStatusWidth, 30), clock);
    widget.EventCounterPanel = widget.EventCountDownTimer->Owner();
    widget.EventProgressbar =
        AddProgressBar(card, "Progress", BottomRight(kStatusInset, 15, kStatusWidth, 16), kGreen, kSlate);
    // The bar's component sits on a child, so the panel for the whole bar is one level up.
    widget.ProgressBarPanel = widget.EventProgressbar->Owner().Parent();
    widget.SkipButton = AddIconButton(card, "Skip" + cycle, "skip_next", Right(10, 2, 54, 52), {}, kSlate);

    // This panel and the claim button below cover the same right end as the clock, the bar and the
    // skip button, so they are meant to be shown in turn.
    widget.DelayCounterPanel = AddGroup(card, "Pause", Right(12, 0, 186, 64));
    AddLabel(*widget.DelayCounterPanel, "Caption", "Challenge.StartsIn", TopBand(4, 24), kCaption.In(kMist).OfSize(17));
    widget.DelayCountDownTimer = AddLabel(*widget.DelayCounterPanel, "Time", Literal(), BottomBand(4, 32), clock);

    const auto chime = [] { AudioSource::PlayDetached(Sounds::Coin()); };
    widget.ClaimButton = AddButton(card, "Claim" + cycle, "Challenge.Claim", Right(14, 2, 180, 54), chime);
    // The button's type depends on Widget, so the compiler needs the word template to read Add as
    // one.
    widget.ClaimButton->Owner().template Add<Pulse>().amount = 0.03f;
}

}  // namespace

void AddChallengeWidgets(SceneObject& parent, const Place& place) {
    SceneObject& row = AddRow(parent, "Challenges", place, 20);
    AddWidget<HourlyGameEventButton>(row, "Hourly", "timer", kOrange);
    AddWidget<DailyGameEventButton>(row, "Daily", "today", kPurple);
}

}  // namespace tarnhill
