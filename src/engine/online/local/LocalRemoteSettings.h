#pragma once

#include "engine/core/Json.h"
#include "engine/core/Routine.h"
#include "engine/online/RemoteSettingsService.h"

namespace tarnhill {

/// Fetches the JSON object "/remote_config.json" from the game's server. A value that can't be read as the type asked
/// for gives the default; an object or array read as text gives its JSON.
class LocalRemoteSettings : public RemoteSettingsService {
public:
    void SetDefaults(std::map<std::string, Value> values) override { defaults = std::move(values); }
    void Fetch(TimeSpan cacheLifetime, std::function<void(FetchResult)> done) override;
    void ActivateFetched() override { active = fetched; }
    std::int64_t GetInteger(const std::string& key) const override;
    double GetNumber(const std::string& key) const override;
    std::string GetText(const std::string& key) const override;

private:
    Routine Download(TimeSpan cacheLifetime, std::function<void(FetchResult)> done);
    /// The time of the cached values, which are then in `fetched`; nothing when there are no fresh ones.
    std::optional<DateTime> ReadCache(TimeSpan lifetime);
    Json Default(const std::string& key) const;

    std::map<std::string, Value> defaults;
    Json fetched;
    Json active;
};

}  // namespace tarnhill
