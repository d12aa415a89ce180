/*
 * Gives the components their conditions and one-time set-up, while the base classes decide when
 * they run. Flag conditions read the stored preferences, play-count conditions the game manager's
 * totals.
 */
#include "framework/ui/state/EnableComponents.h"

#include "framework/core/GameManager.h"
#include "framework/core/LevelManager.h"
#include "framework/core/preferences/PreferencesFactory.h"

namespace tarnhill::Vantrel {

void EnableBasedUponFlag::SetFlag() { PreferencesFactory::SetFlag(Key); }
void EnableBasedUponFlag::ClearFlag() { PreferencesFactory::ClearFlag(Key); }
bool EnableBasedUponFlag::IsConditionMet() { return PreferencesFactory::IsFlagSet(Key); }

void EnableComponentOnce::OnCreate() {
    // Switching off must come before the base call: when `Run` is `OnCreate`, that call may do the
    // one-time work at once, and the reverse order would undo it.
    Component->SetEnabled(false);
    RunOnce::OnCreate();
}

void EnableObjectOnce::OnCreate() {
    Target->SetActive(false);
    RunOnce::OnCreate();
}

int TimesPlayed(PlayCount count) {
    const GameManager& game = *GameManager::Instance();
    return count == PlayCount::Games ? game.TimesGamePlayed : game.TimesLevelsPlayed;
}

void AutoDestructWhenNoChildren::OnFrame() {
    // An object that has no children yet goes in its first frame.
    if (Owner().ChildCount() > 0) return;
    if (OnlyDeactivate) {
        Owner().SetActive(false);
    } else {
        Owner().Destroy();
    }
}

void GenericCallbackFunctions::OnCreate() {
    if (!CallbackTarget) CallbackTarget = Owner();
}

void GenericCallbackFunctions::DestroyParentObject() {
    if (SceneObject* parent = CallbackTarget->Parent()) parent->Destroy();
}

void GenericCallbackFunctions::LevelStarted() { LevelManager::Instance()->StartLevel(); }

}  // namespace tarnhill::Vantrel
