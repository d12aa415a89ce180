/*
 * Sends one web request at start, waits for it frame by frame and stores a single number from the
 * JSON answer, the cache lifetime that the remote settings' fetch uses.
 */
#include "game/services/remote/QelDynamic.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"
#include "engine/net/Web.h"
#include "game/state/QelGameConstants.h"
#include "game/state/SingleInstance.h"

namespace tarnhill {

void QelDynamic::OnCreate() { ClaimInstance(instance, *this); }

Routine QelDynamic::LoadDynamicData() {
    if (!Device::IsReachable()) co_return;
    const auto request = Web::Get(QelGameConstants::dynamicDataLink());
    while (!request->IsDone()) co_await NextFrame();
    if (!request->Succeeded()) co_return Log::Warning("No init data: {}", request->Error());

    // A body that can't be parsed becomes an empty Json, and a value that isn't an integer leaves
    // the stored lifetime untouched.
    const Json answer = Json::Parse(request->Body()).value_or(Json());
    if (const auto seconds = ParseInt(answer["result"]["extras"]["remote_config_cache_seconds"].AsString())) {
        QelGameConstants::RemoteConfigCacheSeconds = *seconds;
    }
}

}  // namespace tarnhill
