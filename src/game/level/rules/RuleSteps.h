#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace tarnhill::Vantrel {
class DialogInstance;
}

/// The steps by which every rule trigger tells the player and the level's tallies what it has seen.
namespace tarnhill::RuleSteps {

/// Which pair of reward and penalty settings gives the amount.
enum class Tariff { RoadSigns, TrafficSignals, Blinkers };
enum class Mood { Happy, Stern };

/// Counts a broken rule and shows the penalty banner. No coins are taken. Without a HUD it does neither.
void ReportBrokenRule(const std::string& reason, Tariff tariff = Tariff::RoadSigns);
/// Shows the penalty banner without counting a rule.
void ReportWarning(const std::string& reason, Tariff tariff = Tariff::RoadSigns);
/// Pays coins into the balance and shows the reward banner at once.
void ReportReward(const std::string& message, Tariff tariff = Tariff::RoadSigns);
void InstructorSays(Mood mood, const std::string& message);

/// Notes an ignored rule, and gives the next instructor message five seconds.
void NoteIgnoredRule();
/// Notes an offence that a camera or detector saw, and gives the next instructor message one second.
void NoteDetectedOffence();
void SetMessageSeconds(int seconds);

void RedrawHealth();
/// Loses the level when the health is gone, unless the revive switch is on.
void CheckHealth();
/// Takes all health, then checks it.
void LoseInstantly();

bool InLevel();
bool InFreeDrive();

/// Opens a dialog template that has its own buttons. `onOk` runs when it is answered with Ok, if `owner` is still
/// there.
Vantrel::DialogInstance* AskDriver(Component& owner, const std::string& templateName, std::function<void()> onOk,
                                   std::optional<std::string> text = std::nullopt);
/// Like `AskDriver`, with game time standing still until the Ok.
Vantrel::DialogInstance* FreezeAndAsk(Component& owner, const std::string& templateName,
                                      std::function<void()> onOk = {}, std::optional<std::string> text = std::nullopt);

}  // namespace tarnhill::RuleSteps
