/*
 * Records log messages for debugging and offers buttons that end a level as won or lost. Both
 * loggers listen to `Log::OnMessage` while enabled: `LogToDisk` appends errors to a file, and
 * `LogToScreen` keeps the latest lines in a queue from which it refills its label late in each
 * frame. What appears on the screen is built in code, on a canvas measured in pixels.
 */
#include "framework/ui/debugging/DebugComponents.h"

#include <fmt/core.h>

#include "engine/core/Calendar.h"
#include "engine/device/Screen.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/LevelManager.h"
#include "framework/core/MyDebug.h"

namespace tarnhill::Vantrel {

namespace {

constexpr int kAboveEverything = 1000;
constexpr Color kPlate{0, 0, 0, 0.6f};
constexpr float kMargin = 10;
constexpr float kFontSize = 14;

/// A canvas whose unit is one pixel.
class PixelCanvas : public Canvas {
public:
    PixelCanvas() {
        // Set here as well as in `OnFrame`, so the unit is already one pixel before the first
        // frame.
        referenceSize = Screen::Size();
        sortingOrder = kAboveEverything;
    }

private:
    // Follows a resized window or a turned screen, which would otherwise stretch the unit.
    void OnFrame() override { referenceSize = Screen::Size(); }
};

SceneObject& AddOverlay(SceneObject& parent) {
    SceneObject& overlay = parent.AddChild("Overlay");
    overlay.Add<PixelCanvas>();
    return overlay;
}

Text& AddPlate(SceneObject& element, std::string text) {
    element.Add<Image>().color = kPlate;
    auto& label = element.AddChild("Label").Add<Text>();
    label.text = std::move(text);
    label.fontSize = kFontSize;
    // A log line may contain something that looks like a tag, and it has to show as written.
    label.richText = false;
    return label;
}

/// `inset` counts from the screen's corner `anchor` towards its middle.
Button& AddPlainButton(SceneObject& overlay, const std::string& label, Vec2 anchor, Vec2 inset, Vec2 size) {
    SceneObject& element = overlay.AddChild(label);
    // The factor is 1 for an anchor of 0 and -1 for an anchor of 1: at {1, 1} an inset of {20, 10}
    // becomes {-20, -10}, which points inwards. An anchor of 0.5 would cancel the inset.
    RectTransform::Of(element).Place(anchor, inset * (1.f - 2.f * anchor), size);
    AddPlate(element, label);
    return element.Add<Button>();
}

const char* KindName(LogLevel level) {
    return level == LogLevel::Error ? "Error" : level == LogLevel::Warning ? "Warning" : "Log";
}

}  // namespace

void LogToDisk::GameSetup() {
    // Leaves `path` empty, which is what keeps `Write` quiet; `OnEnable` subscribes all the same.
    if (DebugBuildsOnly && !MyDebug::IsDebugBuildOrEditor()) return;
    SingletonPersistant::GameSetup();
    // Empties the file left by an earlier run. The path is kept only if that worked, so `Write`
    // doesn't keep trying a place that can't be written.
    if (Files::Write(Files::DataPath(LogFileName), "")) path = Files::DataPath(LogFileName);
}

void LogToDisk::OnEnable() {
    Log::OnMessage().Subscribe(this, [this](LogLevel level, const std::string& message) { Write(level, message); });
}

void LogToDisk::OnDisable() { Log::OnMessage().Unsubscribe(this); }

void LogToDisk::Write(LogLevel level, const std::string& message) const {
    if (path.empty() || level != LogLevel::Error) return;
    // The engine's log carries no stack traces, so that field stays empty.
    Files::Append(path, fmt::format("Logged at: {} - Log Desc: {} - Trace:  - Type: {}\n", Calendar::Now().ToGeneral(),
                                    message, KindName(level)));
}

std::string LogToScreen::JoinedLog() {
    std::string joined;
    // No separator is needed, as `Add` begins each line with a line break.
    for (const std::string& line : *LogMessagesQueue) joined += line;
    return joined;
}

void LogToScreen::OnEnable() {
    // There is no overlay until `OnStart` has built it, and none at all outside debug builds and
    // the editor.
    if (overlay) overlay->SetActive(true);
    if (DebugBuildsOrEditorOnly && !MyDebug::IsDebugBuildOrEditor()) return;
    Log::OnMessage().Subscribe(this, [this](LogLevel level, const std::string& message) { Add(level, message); });
}

void LogToScreen::OnDisable() {
    if (overlay) overlay->SetActive(false);
    Log::OnMessage().Unsubscribe(this);
}

void LogToScreen::Add(LogLevel level, const std::string& message) {
    Output = message;
    // The oldest lines then make room: with `MaxLines` at 3, a fourth line pushes out the first. A
    // negative limit counts as 0 and leaves the queue empty.
    LogMessagesQueue->push_back(fmt::format("\n [{}] : {}", KindName(level), message));
    while (std::ssize(*LogMessagesQueue) > std::max(MaxLines, 0)) LogMessagesQueue->pop_front();
}

void LogToScreen::OnStart() {
    if (!MyDebug::IsDebugBuildOrEditor()) return;
    overlay = AddOverlay(Owner());
    SceneObject& area = overlay->AddChild("Log");
    RectTransform::Of(area).anchorMax = {1.f / 3, 1};
    lines = AddPlate(area, {});
    lines->align = HorizontalAlign::Left;
    lines->verticalAlign = VerticalAlign::Top;

    // Hangs from the overlay rather than from `area`, so it is still there to bring a hidden log
    // back.
    Button& toggle = AddPlainButton(*overlay, "Hide", {1, 1}, {2 * kMargin, kMargin}, {80, 20});
    toggle.onClick.Subscribe(this, [&area, label = toggle.Owner().GetInChildren<Text>()] {
        area.SetActive(!area.ActiveSelf());
        label->text = area.ActiveSelf() ? "Hide" : "Show";
    });
}

void LogToScreen::OnLateFrame() {
    if (lines) lines->text = JoinedLog();
}

void DummyGameLoop::OnStart() {
    const bool atTop = Placement == PlacementType::TopRight || Placement == PlacementType::TopLeft;
    const bool atRight = Placement == PlacementType::TopRight || Placement == PlacementType::BottomRight;
    SceneObject& overlay = AddOverlay(Owner());
    for (const bool won : {true, false}) {
        // With a height of 30, the button next to the edge has an inset of 10 and the other one 10
        // + 30 + 10 = 50. At the top "Win" is the one further in, at the bottom "Lose".
        const bool isSecondFromEdge = won == atTop;  // "Lose" always stands above "Win".
        const Vec2 inset{kMargin, kMargin + (isSecondFromEdge ? ButtonHeight + kMargin : 0)};
        // `won` is captured by value, because the click comes long after the loop variable is
        // gone.
        AddPlainButton(overlay, won ? "Win" : "Lose", Vec2(atRight, atTop), inset, {ButtonWidth, ButtonHeight})
            .onClick.Subscribe(this, [won] { LevelManager::Instance()->GameOver(won); });
    }
}

}  // namespace tarnhill::Vantrel
