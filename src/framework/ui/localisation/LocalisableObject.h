/*
 * Pairs a default asset with variants by language name and picks one at the time of the call, so a
 * caller that keeps the result must ask again after a change of language.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "framework/ui/localisation/GlobalLocalisation.h"

namespace tarnhill::Vantrel {

/// An asset that may differ by language.
template <class T>
struct LocalisableObject {
    struct LocalisedObject {
        std::string Language;
        T Object;
    };

    T Default{};
    std::vector<LocalisedObject> LocalisedObjects;

    /// An empty language is the current one.
    T GetObject(std::string_view language = {}, bool fallbackToDefault = true) const {
        for (const LocalisedObject& localised : LocalisedObjects) {
            // The first match wins, even if its object is empty; the default is only for languages
            // without an entry.
            if (localised.Language == (language.empty() ? GlobalLocalisation::Language() : language)) {
                return localised.Object;
            }
        }
        return fallbackToDefault ? Default : T{};
    }
};

using LocalisableSprite = LocalisableObject<Sprite>;
using LocalisableTemplate = LocalisableObject<Template>;

}  // namespace tarnhill::Vantrel
