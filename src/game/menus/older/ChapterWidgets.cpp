/*
 * Fills in an older chapter button according to whether the chapter is open, and loads the scenes
 * behind the older chapter menu.
 */
#include "game/menus/older/ChapterWidgets.h"

#include <fmt/format.h>

#include "engine/core/Scenes.h"
#include "engine/ui/Text.h"
#include "game/level/LevelSupport.h"
#include "game/state/Setting.h"

namespace tarnhill {

bool ChapterStatus::IsOpen() const { return isLicence || Stored::Read(key, false); }

void ChapterStatus::OnStart() {
    // A licence button stops here, so its lock, star and toast objects are left as the scene has
    // them.
    if (isLicence) return ShowStarsWon();
    const bool open = IsOpen();
    SetShown(lockImage, !open);
    SetShown(lockStar, !open);
    SetShown(starImage, open);
    if (open) {
        ShowStarsWon();
        if (key == "unlockFree") SetShown(lockStatus, false);
    } else {
        lockcondition[0]->text = std::to_string(stars_required);
        lockcondition[1]->text = fmt::format("NEED {}", stars_required);
    }
    SetShown(toast, false);
}

void ChapterStatus::ShowStarsWon() {
    // With 12 stars won out of 60 this reads "12/60".
    lockcondition[0]->text = fmt::format("{}/{}", Stars_achived, totalStarsForThisChapter);
}

// The toast hides itself after the given number of seconds.
Routine ChapterStatus::showtoast(float time) {
    isToastShowing = true;
    SetShown(toast, true);
    co_await Seconds(time);
    HideToast();
}

void ChapterStatus::HideToast() {
    isToastShowing = false;
    SetShown(toast, false);
}

void Chapters::Open(const char* scene) {
    // The loading scene is added on top first, so it is there while the next load replaces
    // everything.
    Scenes::Load("Loading", LoadMode::Additive);
    Scenes::Load(scene);
}

}  // namespace tarnhill
