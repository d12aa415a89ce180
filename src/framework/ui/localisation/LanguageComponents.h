/*
 * Components that tie objects and buttons to the current language of `GlobalLocalisation`. One
 * shows the matching sprite and sets it again on each `LocalisationChangedMessage`, two supply
 * conditions on the language, and one changes the language on a click, which in turn queues that
 * message.
 */
#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/core/messages/RunOnMessage.h"
#include "framework/ui/buttons/OnButtonClick.h"
#include "framework/ui/localisation/LocalisableObject.h"
#include "framework/ui/state/RunOnState.h"

namespace tarnhill::Vantrel {

/// Keeps the picture of the `Target` on its object in the current language.
template <class Target>
class LocaliseSprite : public RunOnMessage<LocalisationChangedMessage> {
public:
    LocalisableSprite Sprite;

    bool RunMethod(const LocalisationChangedMessage& /*message*/) override {
        Localise();
        return true;
    }

private:
    void OnEnable() override {
        // Sets the picture at once, without waiting for a change of language.
        Localise();
        RunOnMessage::OnEnable();
    }
    void Localise() { Owner().template Require<Target>().sprite = Sprite.GetObject(); }
};

using LocaliseImage = LocaliseSprite<Image>;
using LocaliseSpriteRenderer = LocaliseSprite<SpriteRenderer>;

class EnableIfLanguage : public EnableDisableObject {
public:
    std::string Language;

    // The names are compared exactly, so "english" doesn't match "English".
    bool IsConditionMet() override { return GlobalLocalisation::Language() == Language; }
};

class EnableIfMultipleLanguages : public EnableDisableObject {
public:
    bool IsConditionMet() override { return GlobalLocalisation::SupportedLanguages().size() > 1; }
};

class OnButtonClickSetLanguage : public OnButtonClick {
public:
    std::string Language;

    // A language that can't be used leaves the current one in place.
    void OnClick() override { GlobalLocalisation::SetLanguage(Language); }
};

}  // namespace tarnhill::Vantrel
