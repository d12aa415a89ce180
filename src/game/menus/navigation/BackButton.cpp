/*
 * Routes "back" from the device key and on-screen buttons through one shared event to the function
 * that currently holds it. The helper also tracks scene names, from which `GoBack` picks its
 * destination. A press is spent on the first thing that can be closed, and only when nothing is
 * open does it leave the screen.
 */
#include "game/menus/navigation/BackButton.h"

#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {

using Qel = QelGameConstants;

void QelBackButtonHelper::OnCreate() {
    // A duplicate stops before it subscribes; otherwise each load would be recorded twice and the
    // previous scene would equal the current one.
    if (!ClaimInstance(instance, *this)) return;
    Scenes::OnLoaded().Subscribe(this, [this](Scene& scene, LoadMode mode) { SceneLoaded(scene, mode); });
}

void QelBackButtonHelper::OnFrame() {
    if (instance == this && Input::BackPressed()) BackButtonPressed->Raise();
}

void QelBackButtonHelper::SceneLoaded(const Scene& scene, LoadMode mode) {
    // Scenes added on top do not replace the screen below, so they leave the record alone.
    if (mode != LoadMode::Single || scene.Name() == "Roadsign_City") return;
    // When "Settings" replaces "Menu", the exchange stores "Settings" as current and returns
    // "Menu" as previous.
    Qel::PreviousScene = std::exchange(*Qel::CurrentScene, scene.Name());
}

void BackButton::OnCreate() {
    Owner().Require<Button>().onClick.Subscribe(this, [] { QelBackButtonHelper::BackButtonPressed->Raise(); });
}

void BackButtonFunction::TakeBackEvent() {
    QelBackButtonHelper::BackButtonPressed->Clear();
    QelBackButtonHelper::BackButtonPressed->Subscribe(this, [this] { GoBack(); });
}

void BackButtonFunction::OnDisable() { QelBackButtonHelper::BackButtonPressed->Clear(); }

void BackButtonFunction::GoBack() {
    if (CloseFirstPopup() || CloseShop()) return;
    // On these screens back closes a popup or the shop but never leaves.
    if (Contains(*Qel::CurrentScene, "Interim") || Contains(*Qel::CurrentScene, "GameOver")) return;
    // Set before the load so that the menu finds its section already chosen.
    if (SceneName.empty() && CameFromSettings()) Qel::MainMenuState = MENUSTATE::Tarnhill_Menu;
    LoadTarget(CameFromSettings() ? "Menu" : *Qel::PreviousScene);
}

bool BackButtonFunction::CloseFirstPopup() const {
    for (SceneObject* popup : PopupsToDisable) {
        if (!popup || !popup->ActiveSelf()) continue;
        popup->SetActive(false);
        return true;
    }
    return false;
}

bool BackButtonFunction::CloseShop() {
    if (*Qel::MainMenuState != MENUSTATE::Shop_Menu) return false;
    Qel::MainMenuState = MENUSTATE::Tarnhill_Menu;
    Scenes::Unload("Shop_Menu");
    return true;
}

bool BackButtonFunction::CameFromSettings() {
    return *Qel::PreviousScene == "Settings" || *Qel::PreviousScene == "Profile";
}

void BackButtonFunction::LoadTarget(const std::string& fallback) const {
    const std::string& target = SceneName.empty() ? fallback : SceneName;
    if (!target.empty()) Scenes::Load(target);
}

}  // namespace tarnhill
