/*
 * Resolves a text through `GlobalLocalisation` when `Data` is a key, and uses `Data` itself when
 * it is a literal, for which `language` plays no part.
 */
#include "framework/ui/localisation/LocalisableText.h"

#include "framework/ui/localisation/GlobalLocalisation.h"

namespace tarnhill::Vantrel {

std::string LocalisableText::GetValue(std::string_view language) const {
    return IsLocalised ? GlobalLocalisation::GetText(Data, language).value_or(Data) : Data;
}

std::string LocalisableText::FormatValue(const FormatArgs& parameters) const {
    return IsLocalised ? GlobalLocalisation::FormatTextOrKey(Data, parameters) : FormatComposite(Data, parameters);
}

}  // namespace tarnhill::Vantrel
