#include "game/Wording.h"

#include "engine/core/Strings.h"
#include "framework/ui/localisation/GlobalLocalisation.h"

namespace tarnhill {

std::string ChapterCaption(const std::string& name) {
    return Vantrel::GlobalLocalisation::GetText("Chapter." + name).value_or(name);
}

std::string InCapitals(std::string_view text) {
    // In Turkish, "i" keeps its dot as a capital, and "I" is another letter.
    return Vantrel::GlobalLocalisation::Language() == "Turkish" ? ToUpper(ReplaceAll(text, "i", "İ")) : ToUpper(text);
}

}  // namespace tarnhill
