/*
 * Gives the level's components short helpers over scene objects, game mode, stored flags, adverts
 * and analytics. They keep no state of their own in memory: what they read or change lives in the
 * objects, settings and services they are handed or look up.
 */
#include "game/level/LevelSupport.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/services/adverts/QelAdHelper.h"
#include "game/services/analytics/QelFirebaseHelper.h"
#include "game/state/GameEnums.h"
#include "game/state/QelGameConstants.h"
#include "game/state/Setting.h"

namespace tarnhill {

void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

bool IsShown(const SceneObject* object) { return object && object->ActiveSelf(); }

bool IsLessonMode() { return *QelGameConstants::gameMode == GameMode::Tarnhill; }

// The cast drops the fraction: 12.9 seconds gives 12.
int WholeSecondsSinceLoad() { return static_cast<int>(Time::SinceSceneLoad()); }

bool ClaimOneTimeFlag(const char* key) {
    // Only the presence of the key counts, not the text stored under it, so the write is what
    // makes the next call return false.
    if (Stored::Exists(key)) return false;
    Stored::Write(key, std::string("oneTime"));
    return true;
}

void CheckForInterstitial() {
    if (QelAdHelper::instance) QelAdHelper::instance->CheckForInterstitial();
}

void LogButtonTap(const std::string& button, const std::string& source) {
    QelFirebaseHelper::LogParameters("screen_button_tap", {{"button_name", button}, {"source", source}});
}

void LogReviveOutcome(const std::string& action) {
    QelFirebaseHelper::LogLastPlayed("revive_popup_shown");
    QelFirebaseHelper::LogFireBaseEvent("revive_popup_shown", "action", action, true);
}

}  // namespace tarnhill
