#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/PerLaunch.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"

namespace tarnhill {
class SceneObject;
}

namespace tarnhill::Vantrel {

/// The framework's logger, filtered by one level, and its drawing aids.
class MyDebug {
public:
    enum class DebugLevelType { Information = 0, Warning = 1, Error = 2, None = 99 };

    /// Set by `GameManager` when it is set up.
    static inline PerLaunch<DebugLevelType> DebugLevel{DebugLevelType::None};
    static bool IsDebugBuildOrEditor();

    /// The path of `context` is added to the message.
    static void Log(std::string_view message, const SceneObject* context = nullptr);
    static void LogWarning(std::string_view message, const SceneObject* context = nullptr);
    static void LogError(std::string_view message, const SceneObject* context = nullptr);
    /// These take a composite format, which is filled in only when the line gets through.
    static void LogF(std::string_view format, const FormatArgs& args);
    static void LogWarningF(std::string_view format, const FormatArgs& args);
    static void LogErrorF(std::string_view format, const FormatArgs& args);
    /// A warning that no level silences. Nothing is thrown.
    static void Throw(std::string_view message);

    /// Shows `text` on the object named "DebugText", in development mode.
    static void DebugText(std::string_view text);

    /// Durations are seconds.
    static void DrawLine(Vec3 start, Vec3 end, Color color = kWhite, float duration = 0);
    static void DrawRay(Vec3 start, Vec3 direction, Color color = kWhite, float duration = 0);
    /// The outline of the +z face of a box.
    static void DrawRect(Vec3 position, Color color, Vec3 size, float duration = 0);
    static void DrawRect(const Rect& rect, Color color, float duration = 0);
    static void DrawCube(Vec3 position, Color color, Vec3 size, float duration = 0);
    static void DrawPoint(Vec3 position, Color color, float size, float duration = 0);
    static void DrawGizmoRect(const Rect& rect, Color color);
};

}  // namespace tarnhill::Vantrel
