/*
 * Picks the interface language and applies it after a half-second wait, passing it on through the
 * shared current language.
 */
#include "game/menus/startup/InitLocalisation.h"

#include "engine/core/Strings.h"
#include "framework/ui/localisation/GlobalLocalisation.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {
namespace {

namespace GlobalLocalisation = Vantrel::GlobalLocalisation;

constexpr float kDelay = 0.5f;

/// The tables spell a language's name in their own case, which the request in capitals must still find.
void RequestLanguage(const std::string& capitals) {
    // Loops over a copy of the list, so that setting a language can't disturb the loop if it
    // alters the original.
    for (const std::string& supported : std::vector(GlobalLocalisation::SupportedLanguages())) {
        if (ToUpper(supported) == capitals) GlobalLocalisation::TrySetAllowedLanguage(supported);
    }
}

}  // namespace

void InitLocalisation::OnStart() {
    if (isLocalisationComplete) return;
    QelGameConstants::currentLanguage =
        QelGameConstants::hasOverriddenLanguage ? GlobalLocalisation::Language() : GlobalLocalisation::DeviceLanguage();
    StartRoutine(ApplyLanguage());
}

Routine InitLocalisation::ApplyLanguage() {
    co_await Seconds(kDelay);
    // A reference, so the fallback to English also changes the shared setting and not just a local
    // copy.
    std::string& language = QelGameConstants::currentLanguage;
    if (std::ranges::count(GlobalLocalisation::SupportedLanguages(), language) == 0) language = "English";
    RequestLanguage(ToUpper(language));
    // Set only at the end: until the wait is over, another start of this component would begin the
    // work again.
    isLocalisationComplete = true;
}

}  // namespace tarnhill
