#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/core/messages/RunOnMessage.h"
#include "framework/ui/localisation/GlobalLocalisation.h"

namespace tarnhill::Vantrel {

/// Keeps the text element of its object in the current language. A key with no text leaves the element as it is.
class LocaliseText : public RunOnMessage<LocalisationChangedMessage> {
public:
    enum class ModifierType { None, LowerCase, UpperCase, Title, FirstCapital };

    /// When empty, the element's own text is taken as the key.
    std::string Key;
    ModifierType Modifier = ModifierType::None;
    /// Raised after the lookup, so that a listener can replace `PreLocaliseValue` before it is shown.
    Event<LocaliseText&> OnPreLocalise;
    std::string PreLocaliseValue;

    explicit LocaliseText(std::string key = {}, ModifierType modifier = ModifierType::None);

    void Localise();
    /// Writes into the element, unless `text` is empty.
    void SetValue(const std::string& text);
    bool RunMethod(const LocalisationChangedMessage& message) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    std::string shownLanguage;
};

}  // namespace tarnhill::Vantrel
