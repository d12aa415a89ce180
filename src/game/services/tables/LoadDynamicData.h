#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Json.h"

namespace tarnhill {

/// Keeps the stored lesson and Extreme tables up to date: first from the built-in copies, then from the content
/// server. A table is applied when its version is at least the stored one. Kept across scene loads.
class LoadDynamicData : public Component {
public:
    static inline Ref<LoadDynamicData> dynamicData;

    bool isOnline = false;  ///< Whether it downloads at all.

    void LoadLevelData();

private:
    void OnCreate() override;
    void OnStart() override { LoadLevelData(); }

    void LoadValuesOffline();
    Routine LoadValuesOnline();
    Routine GetJsonStringOnline(std::string url, std::string fallback, std::function<void(std::string)> deliver);
    static std::string GetJsonStringOffline(const std::string& resource);
    void populateValues();
    static void LoadTarnhillData(const Json& table);
    static void LoadExtremeData(const Json& table);

    std::string json_Tarnhill_string;
    std::string json_Extreme_string;
};

/// Has the level tables loaded again whenever its screen starts.
class OnMenuLoadLevelData : public Component {
    void OnStart() override;
};

}  // namespace tarnhill
