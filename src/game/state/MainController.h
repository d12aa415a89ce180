#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tarnhill {

/// What a launch found, for the online services to report.
struct LaunchFacts {
    int coinBalance = 0;      ///< As the launch found it, before a new player's first coins.
    double daysAway = 0;      ///< Days since the last play day; 1 goes on with the run of play days.
    int consecutiveDays = 0;  ///< The run with today in it, or as it stood before a gap ended it.
    bool isNewUser = false;
};

/// Prepares each launch: picture quality, the launch count, what every player owns and the run of play days.
/// `DateMaster` must exist when it starts.
class MainController : public Component {
public:
    /// Raised once the launch has been prepared; the services report it to analytics.
    static Event<const LaunchFacts&>& OnLaunch();

private:
    void OnCreate() override;
    void OnStart() override { Initialise(); }
    static void Initialise();
};

}  // namespace tarnhill
