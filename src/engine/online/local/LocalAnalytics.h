#pragma once

#include "engine/core/Json.h"
#include "engine/online/AnalyticsService.h"

namespace tarnhill {

/// Keeps events and user properties in the data folder, one JSON object a line. A full file replaces the one before.
class LocalAnalytics : public AnalyticsService {
public:
    static constexpr const char* kFile = "analytics.jsonl";
    static constexpr const char* kOlderFile = "analytics.1.jsonl";
    static constexpr int kMaxFileBytes = 1 << 20;

    void CheckDependencies(std::function<void(Status)> done) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    static void Append(Json record);
};

}  // namespace tarnhill
