#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace tarnhill {

enum class Platform { Desktop, Android, Ios };

/// What the device says of itself. A test may change any of it through `Device::Info()`.
struct DeviceInfo {
    Platform platform = Platform::Desktop;
    std::string model = "Linux PC";
    std::string operatingSystem = "Linux";
    /// The languages that the device's user prefers, most preferred first, by their two-letter codes ("de").
    std::vector<std::string> languageCodes = {"en"};
    int memoryMegabytes = 4096;
    bool hasNetwork = true;
    std::int64_t freeMegabytesOverride = -1;  ///< Negative: ask the file system.
    std::string advertisingId;                ///< Empty where the platform has none.
    std::map<std::string, bool> permissions;  ///< The answers given so far.
    bool advisesPermissionRationale = false;  ///< A refused permission may be asked for again.
    std::vector<std::string> openedLinks;     ///< Every address handed to the platform in this launch.
};

/// A native alert with one or two buttons.
struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

namespace Device {

DeviceInfo& Info();
/// The device has a network; that doesn't mean that a server answers.
inline bool IsReachable() { return Info().hasNetwork; }
/// The development environment, `--dev`: raw keys, shortcuts, test scenes and debug drawing.
bool IsDevelopment();
/// "1.6"
std::string AppVersion();
/// Free space where the data folder lies.
std::int64_t FreeMegabytes();
/// Ends the app after this frame.
void Quit();

/// True for http, https and store ("market:", "itms-apps:") addresses.
bool IsWebOrStoreAddress(std::string_view url);
/// Hands a web or store address to the platform, never through a shell. Refuses any other.
bool OpenLink(const std::string& url);
void ComposeEmail(const std::string& to, const std::string& subject, const std::string& body);
/// Opens the messaging app with this text ready to send.
void ComposeMessage(const std::string& text);

bool HasPermission(const std::string& permission);
/// A desktop has no permission prompt and grants nothing; the refusal is remembered for the launch.
void RequestPermission(const std::string& permission);

/// Alerts queue up; the app's overlay shows the first and reports its button. One equal to a waiting one is dropped.
void ShowAlert(Alert alert);
const Alert* CurrentAlert();
void PressAlertButton(int index);
/// Raised with the pressed button's label.
Event<const std::string&>& OnAlertButton();

void ShowToast(const std::string& text);
Event<const std::string&>& OnToast();

}  // namespace Device
}  // namespace tarnhill
