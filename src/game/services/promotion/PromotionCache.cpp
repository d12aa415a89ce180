#include "game/services/promotion/PromotionCache.h"

#include "engine/core/Log.h"
#include "engine/net/Web.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Files.h"
#include "game/state/ServiceSettings.h"
#include "game/state/Setting.h"

namespace tarnhill {
namespace {

constexpr int kLargestSide = 1024;

std::optional<std::string> AsPng(std::string_view bytes) {
    const std::optional<Bitmap> picture = Bitmap::Decode(bytes);
    if (!picture || std::max(picture->width, picture->height) > kLargestSide) return std::nullopt;
    return bytes.starts_with("\x89PNG") ? std::string(bytes) : picture->EncodePng();
}

}  // namespace

PromotionCache PromotionCache::LevelEndUnit(int index) {
    const std::string number = std::to_string(index);
    return {Files::DataPath("wispImg_" + number + ".wisp"), "wisp_image_url" + number, "wisp_click_url" + number,
            "wisp_type" + number};
}

PromotionCache PromotionCache::AlsoPlaySlot(int slot) {
    const std::string number = std::to_string(slot);
    return {Files::DataPath("alsoPlayImg_" + number + ".alsoplay"), "also_play_image_url_" + number,
            "also_play_click_url_" + number, "also_play_campaign_" + number};
}

const Json& PromotionCache::SlotOf(const Json& list, int slot) {
    constexpr std::array<std::string_view, kAlsoPlaySlots> kMembers{"one", "two", "three", "four", "five", "six"};
    return list[kMembers.at(slot - 1)];
}

bool PromotionCache::NeedsDownload(const Json& entry) const {
    return entry.IsObject() && entry["image_url"].AsString() != Stored::Read(imageKey, "");
}

Routine PromotionCache::Download(const Json& entry, bool& stored) const {
    const std::string address = entry["image_url"].AsString();
    const auto request = Web::Get(ServiceSettings::Resolve(address));
    while (!request->IsDone()) co_await NextFrame();
    const std::optional<std::string> png = request->Succeeded() ? AsPng(request->Body()) : std::nullopt;
    stored = png && Files::Write(file, *png);
    if (!stored) {
        Log::Info("No usable picture at {} {}", address, request->Error());
        co_return;
    }
    Stored::Write(imageKey, address);
    Stored::Write(clickKey, entry["click_url"].AsString());
    if (!campaignKey.empty()) Stored::Write(campaignKey, entry["campaign"].AsString());
    Stored::Save();
}

}  // namespace tarnhill
