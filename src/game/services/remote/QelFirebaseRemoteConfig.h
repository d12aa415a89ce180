#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerLaunch.h"
#include "engine/online/RemoteSettingsService.h"

namespace tarnhill {

/// Fetches the remote settings once a launch and copies them into `QelGameConstants`. The current values serve as the
/// defaults, so a key that the server doesn't define stays as it is. Kept across scene loads.
class QelFirebaseRemoteConfig : public Component {
public:
    static inline Ref<QelFirebaseRemoteConfig> instance;
    /// Raised when the fetch has been started, or has failed to start.
    static PerLaunch<Event<>> OnFirebaseRemoteDataFetched;

    bool valsFetched = false;
    bool valsSet = false;  ///< The copy has been made.

    static int FetchInt(const std::string& param);
    static float FetchFloat(const std::string& param);
    static std::string FetchString(const std::string& param);

private:
    void OnCreate() override;
    void OnStart() override;
    void InitialiseRemoteConfig();
    void FetchValues();
    void FetchComplete(const RemoteSettingsService::FetchResult& result);
    void TrySetValsOnce();
};

}  // namespace tarnhill
