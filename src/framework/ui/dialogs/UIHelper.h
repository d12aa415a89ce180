#pragma once

#include <string>
#include <string_view>

#include "framework/ui/localisation/LocalisableObject.h"

namespace tarnhill {
struct Color;
}

/// Each of these acts on the element of the first object, `object` or a descendant, with the given name, and does
/// nothing when there is none.

namespace tarnhill::Vantrel::UIHelper {

/// Both answer whether the element was found.
bool SetTextOnChildObject(const SceneObject& object, std::string_view childName, const std::string& text,
                          bool includeInactive = false);
bool SetTextOnChildObjectLocalised(const SceneObject& object, std::string_view childName, std::string_view textKey,
                                   bool includeInactive = false);
void SetSpriteOnChildObject(const SceneObject& object, std::string_view childName, Sprite sprite,
                            bool includeInactive = false);
void SetToggleStateOnChildObject(const SceneObject& object, std::string_view childName, bool isOn,
                                 bool includeInactive = false);
void SetSliderValueOnChildObject(const SceneObject& object, std::string_view childName, float value,
                                 bool includeInactive = false);
void SetImageColorOnChildObject(const SceneObject& object, std::string_view childName, Color color,
                                bool includeInactive = false);
/// Looks at inactive objects too.
void SetChildActive(const SceneObject& object, std::string_view childName, bool active);

}  // namespace tarnhill::Vantrel::UIHelper
