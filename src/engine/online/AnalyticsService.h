#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace tarnhill {

struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    Value value;

    bool operator==(const AnalyticsParameter&) const = default;
};

/// Receives events and user properties. It is usable once a dependency check has succeeded.
class AnalyticsService {
public:
    enum class Status { Available, Unavailable };

    virtual ~AnalyticsService() = default;

    /// `done` is called on a later frame.
    virtual void CheckDependencies(std::function<void(Status)> done) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace tarnhill
