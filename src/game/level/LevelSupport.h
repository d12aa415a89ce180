#pragma once

#include <string>

/// Small steps that the level's components share.
namespace tarnhill {

class SceneObject;

/// Does nothing for an absent object.
void SetShown(SceneObject* object, bool shown);
bool IsShown(const SceneObject* object);

bool IsLessonMode();
/// Whole seconds since the level's scenes were loaded.
int WholeSecondsSinceLoad();
/// True only the first time that it is asked about `key` in this installation.
bool ClaimOneTimeFlag(const char* key);

/// The advert layer's check; nothing while there is no advert layer.
void CheckForInterstitial();

/// Sends "screen_button_tap".
void LogButtonTap(const std::string& button, const std::string& source);
/// Sends "revive_popup_shown".
void LogReviveOutcome(const std::string& action);

}  // namespace tarnhill
