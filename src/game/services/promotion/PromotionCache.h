#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/core/Routine.h"

namespace tarnhill {

/// Where one advert for another of the maker's games is kept: its picture in the data folder and its addresses in the
/// preference store. A list describes it as an object with "image_url", "click_url" and "campaign".
struct PromotionCache {
    static constexpr int kAlsoPlaySlots = 6;

    std::string file;  ///< A full path.
    std::string imageKey;
    std::string clickKey;
    std::string campaignKey;  ///< Empty to keep no campaign.

    /// A unit of the level-end screen, from 0.
    static PromotionCache LevelEndUnit(int index);
    /// A slot of the more-games screens, from 1.
    static PromotionCache AlsoPlaySlot(int slot);
    /// That slot's member of a list.
    static const Json& SlotOf(const Json& list, int slot);

    /// False when the entry is no object, or its picture is the cached one.
    bool NeedsDownload(const Json& entry) const;
    /// Replaces picture and addresses together, or nothing, and says which in `stored`. This object and the arguments
    /// must outlive the routine.
    Routine Download(const Json& entry, bool& stored) const;
};

}  // namespace tarnhill
