/*
 * Filters log messages by a shared debug level and draws wireframe shapes for debugging. The log
 * methods meet in Write, which checks the level and appends the path of the context object. The
 * shapes are broken down into DrawLine calls, which draw at once and, for a positive duration,
 * hand the line to a component that repeats it in later frames.
 */
#include "framework/core/MyDebug.h"

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/device/Device.h"
#include "engine/render/DebugDraw.h"
#include "engine/ui/Text.h"

namespace tarnhill::Vantrel {

namespace {

using Level = MyDebug::DebugLevelType;

// A message passes when the set level is not above its own, so with Warning set, LogWarning gets
// through.
bool GetsThrough(Level threshold) { return *MyDebug::DebugLevel <= threshold; }

void Write(Level threshold, LogLevel kind, std::string_view message, const SceneObject* context) {
    if (!GetsThrough(threshold)) return;
    Log::Write(kind, context ? fmt::format("{} ({})", message, context->Path()) : std::string(message));
}

/// Draws lines again every frame until their time is up.
class LastingLines : public Component {
public:
    struct Line {
        Vec3 from, to;
        Color color;
        // A point on the Time::Now() clock, not a length of time.
        float until;
    };

    static void Add(const Line& line) {
        // The holder is created on first use and kept across scene loads, so lines outlive the
        // scene that drew them.
        if (!instance) {
            SceneObject& holder = SceneObject::Create("Debug Lines");
            holder.KeepAcrossLoads();
            instance = holder.Add<LastingLines>();
        }
        instance->lines.push_back(line);
    }

private:
    void OnLateFrame() override {
        // Expired lines go before the drawing, so a line is not drawn once its time has passed.
        std::erase_if(lines, [](const Line& line) { return line.until < Time::Now(); });
        for (const Line& line : lines) DebugDraw::Line(line.from, line.to, line.color);
    }

    static inline Ref<LastingLines> instance;
    std::vector<Line> lines;
};

void DrawLoop(const std::array<Vec3, 4>& corners, Color color, float duration) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The remainder closes the loop: after corner 3 comes corner 0.
        MyDebug::DrawLine(corners[i], corners[(i + 1) % corners.size()], color, duration);
    }
}

}  // namespace

bool MyDebug::IsDebugBuildOrEditor() { return Device::IsDevelopment(); }

void MyDebug::Log(std::string_view message, const SceneObject* context) {
    Write(Level::Information, LogLevel::Info, message, context);
}

void MyDebug::LogWarning(std::string_view message, const SceneObject* context) {
    Write(Level::Warning, LogLevel::Warning, message, context);
}

void MyDebug::LogError(std::string_view message, const SceneObject* context) {
    Write(Level::Error, LogLevel::Error, message, context);
}

void MyDebug::LogF(std::string_view format, const FormatArgs& args) {
    // The level is checked before formatting, so a suppressed message costs no string building.
    // Log checks it again for its direct callers.
    if (GetsThrough(Level::Information)) Log(FormatComposite(format, args));
}

void MyDebug::LogWarningF(std::string_view format, const FormatArgs& args) {
    if (GetsThrough(Level::Warning)) LogWarning(FormatComposite(format, args));
}

void MyDebug::LogErrorF(std::string_view format, const FormatArgs& args) {
    if (GetsThrough(Level::Error)) LogError(FormatComposite(format, args));
}

// Skips the level check, so the warning is written whatever the set level. Control returns to the
// caller.
void MyDebug::Throw(std::string_view message) { Log::Write(LogLevel::Warning, message); }

void MyDebug::DebugText(std::string_view text) {
    // The scene is searched in development builds alone. A missing object, or one without a Text,
    // is quietly ignored.
    SceneObject* object = IsDebugBuildOrEditor() ? Scenes::Find("DebugText") : nullptr;
    if (Text* element = object ? object->Get<Text>() : nullptr) element->text = text;
}

void MyDebug::DrawLine(Vec3 start, Vec3 end, Color color, float duration) {
    if (!DebugDraw::IsEnabled()) return;
    DebugDraw::Line(start, end, color);
    // With a duration of 0 the line is drawn by this call and not repeated.
    if (duration > 0) LastingLines::Add({start, end, color, Time::Now() + duration});
}

void MyDebug::DrawRay(Vec3 start, Vec3 direction, Color color, float duration) {
    DrawLine(start, start + direction, color, duration);
}

void MyDebug::DrawRect(Vec3 position, Color color, Vec3 size, float duration) {
    const Vec3 half = size * 0.5f;
    // The corners run around the outline, so neighbours in the list share an edge. Around the
    // origin, a size of (4, 2, 0) gives (2, 1), (-2, 1), (-2, -1) and (2, -1).
    DrawLoop({position + half, position + half * Vec3{-1, 1, 1}, position + half * Vec3{-1, -1, 1},
              position + half * Vec3{1, -1, 1}},
             color, duration);
}

void MyDebug::DrawRect(const Rect& rect, Color color, float duration) {
    DrawRect(Vec3(rect.Center(), 0), color, Vec3(rect.Size(), 0), duration);
}

void MyDebug::DrawCube(Vec3 position, Color color, Vec3 size, float duration) {
    DrawRect(position, color, size, duration);
}

void MyDebug::DrawPoint(Vec3 position, Color color, float size, float duration) {
    // The size is the reach from the centre, so the shape is twice as wide as it.
    const Vec3 axes[] = {kUp * size, kRight * size, kForward * size};
    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = axes[i];
        const Vec3 next = axes[(i + 1) % 3];
        DrawLine(position + axis, position - axis, color, duration);
        // Joins the tips of two axes into a diamond. The pairs are up and right, right and
        // forward, forward and up, and together the three diamonds outline an octahedron around
        // the crossing lines.
        DrawLoop({position + axis, position + next, position - axis, position - next}, color, duration);
    }
}

void MyDebug::DrawGizmoRect(const Rect& rect, Color color) { DrawRect(rect, color); }

}  // namespace tarnhill::Vantrel
