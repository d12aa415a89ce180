#pragma once

#include "engine/core/Routine.h"
#include "game/state/QelGameConstants.h"

namespace tarnhill {

/// Where a catalogue's documents come from, for a screen that wants to know whether there is a newer one.
struct CatalogueVersions {
    const char* builtIn;  ///< The text resource.
    const AddressSetting& address;
    const Setting<float>& inUse;

    bool BuiltInIsNewer() const;
    /// Fetches the server's document; the built-in one stands in when that fails. `isNewer` must outlive the routine.
    Routine Probe(bool& isNewer) const;
};

inline constexpr CatalogueVersions kCarVersions{"Android/Car_Data_Oxa_android_1_1",
                                                QelGameConstants::CarsDynamicDataURL,
                                                QelGameConstants::dynamicVersionDynamicCars};
inline constexpr CatalogueVersions kAvatarVersions{"Android/Avatar_Data_Oxa_android_1_1",
                                                   QelGameConstants::AvatarsDynamicDataURL,
                                                   QelGameConstants::dynamicVersionDynamicAvatars};

}  // namespace tarnhill
