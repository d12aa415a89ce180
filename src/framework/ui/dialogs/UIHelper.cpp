/*
 * Finds a named object in a hierarchy and changes one property of it or of a component on it. The
 * component setters share one lookup and skip the change when it gives null, so a caller can
 * address elements that a layout leaves out. By default they pass over inactive objects.
 */
#include "framework/ui/dialogs/UIHelper.h"

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/ObjectHelper.h"

namespace tarnhill::Vantrel::UIHelper {

using ObjectHelper::GetChildComponentOnNamedObject;

bool SetTextOnChildObject(const SceneObject& object, std::string_view childName, const std::string& text,
                          bool includeInactive) {
    Text* element = GetChildComponentOnNamedObject<Text>(object, childName, includeInactive);
    if (element) element->text = text;
    return element != nullptr;
}

bool SetTextOnChildObjectLocalised(const SceneObject& object, std::string_view childName, std::string_view textKey,
                                   bool includeInactive) {
    // A key without a text writes an empty string, so the element is cleared instead of keeping
    // its old text. The result still tells only whether the element was found, not whether the key
    // was.
    return SetTextOnChildObject(object, childName, GlobalLocalisation::GetText(textKey).value_or(""), includeInactive);
}

// The sprite comes in by value and is moved into the image, so a caller that no longer needs its
// own can move it in.
void SetSpriteOnChildObject(const SceneObject& object, std::string_view childName, Sprite sprite,
                            bool includeInactive) {
    if (auto* image = GetChildComponentOnNamedObject<Image>(object, childName, includeInactive))
        image->sprite = std::move(sprite);
}

void SetToggleStateOnChildObject(const SceneObject& object, std::string_view childName, bool isOn,
                                 bool includeInactive) {
    if (auto* toggle = GetChildComponentOnNamedObject<Toggle>(object, childName, includeInactive))
        toggle->SetIsOn(isOn);
}

void SetSliderValueOnChildObject(const SceneObject& object, std::string_view childName, float value,
                                 bool includeInactive) {
    if (auto* slider = GetChildComponentOnNamedObject<Slider>(object, childName, includeInactive))
        slider->SetValue(value);
}

void SetImageColorOnChildObject(const SceneObject& object, std::string_view childName, Color color,
                                bool includeInactive) {
    if (auto* image = GetChildComponentOnNamedObject<Image>(object, childName, includeInactive)) image->color = color;
}

void SetChildActive(const SceneObject& object, std::string_view childName, bool active) {
    // The search has to include inactive objects: otherwise a child hidden by one call could not
    // be found by the next call that wants to show it.
    ObjectHelper::SafeSetActive(ObjectHelper::GetChildNamedObject(object, childName, true), active);
}

}  // namespace tarnhill::Vantrel::UIHelper
