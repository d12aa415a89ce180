#include "engine/online/local/LocalAnalytics.h"

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "engine/online/local/ServiceLoop.h"
#include "engine/storage/Files.h"

namespace tarnhill {
namespace {

/// Just short of a second, which is how often games look: their first look finds it ready, with no call made between.
constexpr float kCheckSeconds = 0.95f;

PerLaunch<bool> failing{false};

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(Status)> done) {
    ServiceLoop::Later([done = std::move(done)] { done(Status::Available); }, kCheckSeconds);
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Pairs, because a name may come twice.
    Json pairs = Json::Array();
    for (const AnalyticsParameter& parameter : parameters) {
        Json pair;
        pair.Push(parameter.name);
        pair.Push(std::visit([](const auto& value) { return Json(value); }, parameter.value));
        pairs.Push(std::move(pair));
    }
    Json record;
    record.Set("event", name);
    record.Set("parameters", std::move(pairs));
    Append(std::move(record));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Json record;
    record.Set("property", name);
    record.Set("value", value);
    Append(std::move(record));
}

void LocalAnalytics::Append(Json record) {
    record.Set("time", Calendar::UtcNow().ToIso({}));
    const std::string path = Files::DataPath(kFile);
    if (Files::Size(path).value_or(0) >= kMaxFileBytes) Files::Rename(path, Files::DataPath(kOlderFile));
    // Told once, as the save is, until the file can be written again: unsaid, the events would vanish unseen.
    const bool stored = Files::Append(path, record.Dump() + "\n");
    if (!stored && !failing)
        Log::Warning("Analytics can't be written to {}; the events are dropped until it can", path);
    failing = !stored;
}

}  // namespace tarnhill
