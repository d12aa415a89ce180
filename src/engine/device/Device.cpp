/*
 * Holds one launch's device facts, quit flag, alert queue and events in a single per-launch state,
 * which Start fills and the other functions read or change. Links from callers must pass
 * IsWebOrStoreAddress before HandToPlatform gets them; emails and messages build their own
 * addresses from encoded text and go there directly.
 */
#include "engine/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Strings.h"
#include "engine/device/DeviceControl.h"
#include "engine/device/Window.h"
#include "engine/net/Web.h"
#include "engine/storage/Files.h"

namespace tarnhill::Device {
namespace {

struct State {
    DeviceInfo info;
    bool development = false;
    bool quitting = false;
    std::deque<Alert> alerts;
    Event<const std::string&> alertButton;
    Event<const std::string&> toast;
};
PerLaunch<State> state;

std::vector<std::string> PreferredLanguageCodes() {
    std::vector<std::string> codes;
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL returns one block whose last entry has a null language. Only the language is kept, so
    // Austrian and German settings both give "de", and repeats stay in the list.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        codes.emplace_back(locale->language);
    }
    if (codes.empty()) codes.emplace_back("en");
    return codes;
}

bool HandToPlatform(const std::string& address) {
    // Recorded first, so that failed and headless attempts are listed too. A headless run reports
    // success without asking SDL.
    state->info.openedLinks.push_back(address);
    if (Window::IsHeadless() || SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("{} can't be opened: {}", address, SDL_GetError());
    return false;
}

}  // namespace

void Start(const StartOptions& options) {
    state->development = options.development;
    state->info.hasNetwork = !options.offline;
    // The two options above apply to a headless run as well; only the machine's own facts are left
    // out.
    if (Window::IsHeadless()) return;
    state->info.languageCodes = PreferredLanguageCodes();
    state->info.memoryMegabytes = SDL_GetSystemRAM();
}

DeviceInfo& Info() { return state->info; }

bool IsDevelopment() { return state->development; }

std::string AppVersion() { return TARNHILL_VERSION; }

std::int64_t FreeMegabytes() {
    if (state->info.freeMegabytesOverride >= 0) return state->info.freeMegabytesOverride;
    std::error_code error;
    const auto space = std::filesystem::space(Files::DataFolder(), error);
    // Shifting by 20 divides by 1,048,576 and rounds down, so 5,000,000 bytes count as 4. An error
    // reads as a full disk.
    return error ? 0 : static_cast<std::int64_t>(space.available >> 20);
}

void Quit() { state->quitting = true; }

bool IsQuitting() { return state->quitting; }

bool IsWebOrStoreAddress(std::string_view url) {
    // Refuses control characters such as line breaks. The letter is unsigned because bytes of
    // UTF-8 text would be negative in a signed char and be refused as well.
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter < ' '; })) return false;
    const std::string lower = ToLower(url);
    return Web::IsWebAddress(url) || lower.starts_with("market://") || lower.starts_with("itms-apps://");
}

bool OpenLink(const std::string& url) {
    if (IsWebOrStoreAddress(url)) return HandToPlatform(url);
    Log::Warning("A link wasn't opened: it is neither a web nor a store address");
    return false;
}

void ComposeEmail(const std::string& to, const std::string& subject, const std::string& body) {
    // The encoding also turns the "@" of the recipient into "%40", which is put back here.
    HandToPlatform(fmt::format("mailto:{}?subject={}&body={}", ReplaceAll(Web::UrlEncode(to), "%40", "@"),
                               Web::UrlEncode(subject), Web::UrlEncode(body)));
}

void ComposeMessage(const std::string& text) { HandToPlatform("whatsapp://send?text=" + Web::UrlEncode(text)); }

bool HasPermission(const std::string& permission) {
    // Looked up with find, since indexing the map would record a refusal merely for asking.
    const auto answer = state->info.permissions.find(permission);
    return answer != state->info.permissions.end() && answer->second;
}

// An answer that is already there stays as it is, so a permission granted through Info isn't
// revoked by a request.
void RequestPermission(const std::string& permission) { state->info.permissions.emplace(permission, false); }

void ShowAlert(Alert alert) {
    const auto isSame = [&](const Alert& other) {
        return other.title == alert.title && other.message == alert.message;
    };
    // The alert on show counts as waiting too. Buttons aren't compared, so the same title and
    // message with other buttons is dropped.
    if (std::ranges::none_of(state->alerts, isSame)) state->alerts.push_back(std::move(alert));
}

const Alert* CurrentAlert() { return state->alerts.empty() ? nullptr : &state->alerts.front(); }

void PressAlertButton(int index) {
    if (state->alerts.empty()) return;
    // The alert leaves the queue before the event is raised, so a handler sees the next one as
    // current and may show the same alert again. An index outside the buttons, such as 2 of two,
    // closes the alert without raising anything.
    const std::vector<std::string> buttons = std::move(state->alerts.front().buttons);
    state->alerts.pop_front();
    if (index >= 0 && index < std::ssize(buttons)) state->alertButton.Raise(buttons[index]);
}

Event<const std::string&>& OnAlertButton() { return state->alertButton; }

void ShowToast(const std::string& text) { state->toast.Raise(text); }

Event<const std::string&>& OnToast() { return state->toast; }

}  // namespace tarnhill::Device
