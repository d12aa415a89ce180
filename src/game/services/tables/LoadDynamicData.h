#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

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

    static void LoadValuesOffline();
    Routine LoadValuesOnline();
    /// Counts `pending` down once the table's text is in place.
    Routine GetJsonStringOnline(std::string url, const char* fallback, std::string& text, int& pending);
    static void populateValues(std::string_view lessons, std::string_view extreme);
};

/// Has the level tables loaded again whenever its screen starts.
class OnMenuLoadLevelData : public Component {
    void OnStart() override;
};

}  // namespace tarnhill
