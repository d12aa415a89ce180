#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tarnhill {

/// One avatar of the catalogue.
struct AvatarInfo {
    std::string avatarName;  ///< Names its model and its stored settings.
    bool _IsAvatarUnlocked = false;
    bool _UnlockByCoin = false;
    bool _UnlockByAds = false;
    int _CoinValue = 0;
    int _AdsValue = 0;  ///< Videos that unlock it.
};

/// The avatar catalogue, kept like the car catalogue: see `CarDynamicData`. Kept across scene loads.
class AvatarDynamicData : public Component {
public:
    static inline Ref<AvatarDynamicData> avatarDynamicData;

    std::vector<AvatarInfo> DynamicAvatars;  ///< In document order. Changes last until the next rebuild.
    bool isOnline = false;                   ///< Whether it downloads the document itself.

    /// The list has been rebuilt after a download, good or not; its length may have changed.
    static Event<>& OnOnlineRebuild();

    /// Applies the built-in document, then downloads the current one unless that has been done.
    void LoadAvatarData();

private:
    void OnCreate() override;
    void OnStart() override { LoadAvatarData(); }

    void LoadValuesOffline();
    Routine LoadValuesOnline();
    void PopulateValues(const std::string& document);
    void GenerateDynamicAvatarList();
};

}  // namespace tarnhill
