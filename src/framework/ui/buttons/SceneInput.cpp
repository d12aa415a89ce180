/*
 * Turns a click, a tap or a key into one action: quitting, opening a link or changing the scene.
 * The base classes decide when to act and call `OnClick` or `RunMethod`; the components for keys
 * poll the input themselves.
 */
#include "framework/ui/buttons/SceneInput.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "framework/core/GameHooks.h"
#include "framework/core/GameManager.h"

namespace tarnhill::Vantrel {

void OnButtonClickExit::OnClick() { Device::Quit(); }

void OnButtonClickLoadScene::OnClick() { GameManager::LoadSceneWithTransitions(SceneName); }

void OnButtonClickLoadUrl::OnClick() {
    const Platform platform = Device::Info().platform;
    const std::string& own = platform == Platform::Ios       ? IOsUrl
                             : platform == Platform::Desktop ? DesktopUrl
                                                             : AndroidUrl;
    // An iOS player with an empty `IOsUrl` gets `AndroidUrl`, which therefore has to be filled in
    // for each platform without an address of its own.
    Device::OpenLink(own.empty() ? AndroidUrl : own);
}

void OnMouseClickOrTapLoadScene::RunMethod() { GameManager::LoadSceneWithTransitions(SceneName); }

void OnMouseClickOrTapLoadLevel::OnCreate() {
    Log::Warning(
        "OnMouseClickOrTapLoadLevel is deprecated and will be removed. Replace it with OnMouseClickOrTapLoadScene");
}

void OnButtonLoadScene::OnFrame() {
    // Stops at the first button that is down, so two pressed in one frame load the scene once.
    if (std::ranges::any_of(ButtonNames, Input::ButtonDown)) GameManager::LoadSceneWithTransitions(SceneName);
}

void OnEscape::OnFrame() {
    if (Input::BackPressed()) RunMethod();
}

void OnEscapeLoadScene::RunMethod() {
    if (SceneName.empty()) {
        gameHooks->backButtonPressed();
    } else {
        GameManager::LoadSceneWithTransitions(SceneName);
    }
}

void OnEscapeLoadLevel::OnCreate() {
    Log::Warning("OnEscapeLoadLevel is deprecated and will be removed. Replace it with OnEscapeLoadScene");
}

void OnEscapeQuit::RunMethod() { Device::Quit(); }

}  // namespace tarnhill::Vantrel
