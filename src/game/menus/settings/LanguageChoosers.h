#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

namespace tarnhill {

class Toggle;

/// Chooses the language with toggles, one for each supported language, in their order.
class ChangeLanguage : public Component {
public:
    std::vector<Ref<Toggle>> languages;

    void ChangeLocalisation(int index);

private:
    void OnEnable() override;
};

/// Chooses the language with flag buttons, which it makes as the segments of the segmented control on its object.
class CreateLanguageButtons : public Component {
public:
    static inline Ref<CreateLanguageButtons> _inst;

    /// Has a text, and the children tagged "flag" and "highlight".
    Template buttonTemplate;
    std::vector<Sprite> flagSprites;  ///< In the order of the supported languages.

    void LanguageChanged(int index);
    /// Takes the language of the selected segment.
    void SaveLanguageChanged();

private:
    void OnCreate() override;
    void OnStart() override { HighlightSelected(); }

    void AddButton(int index, const std::string& language);
    void HighlightSelected();
    /// The layout group on this object lays the buttons out for one frame, and then leaves them where they are.
    Routine ArrangeOnce();
};

}  // namespace tarnhill
