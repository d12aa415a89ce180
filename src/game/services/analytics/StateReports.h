#pragma once

#include "engine/core/Component.h"

namespace tarnhill {

class OxaChapter;
struct LaunchFacts;

/// Passes on to the online services what the player's state raises: a prepared launch to analytics and an earned
/// achievement to the games service. Kept across scene loads; `QelAdHelper` must exist when a launch is reported.
class StateReports : public Component {
public:
    static inline Ref<StateReports> instance;

    /// Tells analytics that XP has opened the chapter.
    static void ReportChapterUnlock(const OxaChapter& chapter);

private:
    void OnCreate() override;
    static void ReportLaunch(const LaunchFacts& facts);
};

}  // namespace tarnhill
