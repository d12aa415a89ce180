#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Calendar.h"

namespace tarnhill {

/// Values that can be changed without a release. A key reads as its activated value, else as its default.
class RemoteSettingsService {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    enum class Outcome { Success, Canceled, Error, Throttled, Pending };
    struct FetchResult {
        Outcome outcome = Outcome::Error;
        DateTime time;  ///< UTC: when the values were fetched, or until when fetching is throttled.
    };

    virtual ~RemoteSettingsService() = default;

    virtual void SetDefaults(std::map<std::string, Value> defaults) = 0;
    /// Values fetched within `cacheLifetime` are used again. `done` is called on a later frame.
    virtual void Fetch(TimeSpan cacheLifetime, std::function<void(FetchResult)> done) = 0;
    virtual void ActivateFetched() = 0;
    virtual std::int64_t GetInteger(const std::string& key) const = 0;
    virtual double GetNumber(const std::string& key) const = 0;
    virtual std::string GetText(const std::string& key) const = 0;
};

}  // namespace tarnhill
