/*
 * Loads settings from the server or from a copy cached in the preference store, and answers typed
 * reads of them. A fetch fills only `fetched`, while the getters read `active`, so new values
 * count from `ActivateFetched` on.
 */
#include "engine/online/local/LocalRemoteSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/net/Web.h"
#include "engine/online/local/ServiceLoop.h"
#include "engine/storage/Prefs.h"

namespace tarnhill {
namespace {

constexpr const char* kCacheKey = "service.remoteSettings.cache";
/// The largest whole number that a double holds exactly.
constexpr double kLargestNumber = 9007199254740992.0;

std::string Address() { return Web::ServerAddress() + "/remote_config.json"; }

// The address is kept beside the values so that a cache from one server isn't used for another.
void WriteCache(const Json& values) {
    Json cache;
    cache.Set("address", Address());
    cache.Set("time", Calendar::UtcNow().ToGeneral());
    cache.Set("values", values);
    Prefs::SetString(kCacheKey, cache.Dump());
}

}  // namespace

void LocalRemoteSettings::Fetch(TimeSpan cacheLifetime, std::function<void(FetchResult)> done) {
    ServiceLoop::Run(Download(cacheLifetime, std::move(done)));
}

Routine LocalRemoteSettings::Download(TimeSpan cacheLifetime, std::function<void(FetchResult)> done) {
    // Even a cache hit waits a frame, so `done` doesn't run inside `Fetch`.
    co_await NextFrame();
    if (const std::optional<DateTime> time = ReadCache(cacheLifetime)) co_return done({Outcome::Success, *time});

    const auto request = Web::Get(Address());
    while (!request->IsDone()) co_await NextFrame();
    const std::optional<Json> values = request->Succeeded() ? Json::Parse(request->Body()) : std::nullopt;
    if (!values || !values->IsObject()) {
        Log::Info("No remote settings: {}", request->Succeeded() ? "the answer is no JSON object" : request->Error());
        co_return done({Outcome::Error});
    }
    // Reached only with a valid object: a failed download leaves both `fetched` and the cache as
    // they were.
    fetched = *values;
    WriteCache(fetched);
    done({Outcome::Success, Calendar::UtcNow()});
}

std::optional<DateTime> LocalRemoteSettings::ReadCache(TimeSpan lifetime) {
    const Json cache = Json::Parse(Prefs::GetString(kCacheKey)).value_or(Json());
    const std::optional<DateTime> time = DateTime::ParseGeneral(cache["time"].AsString());
    const DateTime now = Calendar::UtcNow();
    // A time in the future, as after the clock was set back, counts as stale. So does an age equal
    // to the lifetime, hence a lifetime of zero always downloads.
    if (!time || cache["address"].AsString() != Address() || now < *time || now - *time >= lifetime)
        return std::nullopt;
    fetched = cache["values"];
    return time;
}

Json LocalRemoteSettings::Default(const std::string& key) const {
    const auto entry = defaults.find(key);
    return entry == defaults.end() ? Json() : std::visit([](const auto& value) { return Json(value); }, entry->second);
}

double LocalRemoteSettings::GetNumber(const std::string& key) const {
    const Json& value = active[key];
    const std::optional<double> number = value.IsString() ? ParseDouble(value.AsString()) : value.AsDouble();
    const bool isScalar = !value.IsNull() && !value.IsArray() && !value.IsObject();
    // The limit keeps remote values within range of the cast in `GetInteger`: 1e300 gives the
    // default. NaN fails the comparison and does the same.
    return isScalar && number && std::abs(*number) <= kLargestNumber ? *number : Default(key).AsDouble();
}

std::int64_t LocalRemoteSettings::GetInteger(const std::string& key) const {
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<std::int64_t>(GetNumber(key));
}

std::string LocalRemoteSettings::GetText(const std::string& key) const {
    const Json& value = active[key];
    if (value.IsNull()) return Default(key).AsString();
    return value.IsObject() || value.IsArray() ? value.Dump() : value.AsString();
}

}  // namespace tarnhill
