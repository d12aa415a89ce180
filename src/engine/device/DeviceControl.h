#pragma once

/// The engine's side of `Device`.
namespace tarnhill::Device {

struct StartOptions {
    bool development = false;
    bool offline = false;
};

/// Reads the machine's facts for this launch. A headless run keeps the defaults, so that it is the same everywhere.
void Start(const StartOptions& options);
bool IsQuitting();

}  // namespace tarnhill::Device
