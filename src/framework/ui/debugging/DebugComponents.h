#pragma once

#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PerLaunch.h"
#include "framework/core/Singleton.h"

namespace tarnhill {
class Text;
}

/// Aids for the makers: the log on disk and on the screen, and buttons that end a level.

namespace tarnhill::Vantrel {

/// Writes the errors of this launch to a file in the data folder.
class LogToDisk : public SingletonPersistant<LogToDisk> {
public:
    std::string LogFileName = "log.txt";
    bool DebugBuildsOnly = true;

private:
    void GameSetup() override;
    void OnEnable() override;
    void OnDisable() override;
    void Write(LogLevel level, const std::string& message) const;

    std::string path;  ///< Empty while there is no file.
};

/// Collects the last log lines and, in development mode, shows them over the game.
class LogToScreen : public Component {
public:
    int MaxLines = 30;
    bool DebugBuildsOrEditorOnly = false;
    std::string Output;  ///< The last message.

    /// The lines that every instance has collected, oldest first.
    static std::string JoinedLog();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    void Add(LogLevel level, const std::string& message);

    static inline PerLaunch<std::deque<std::string>> LogMessagesQueue;
    Ref<SceneObject> overlay;
    Ref<Text> lines;
};

/// Two buttons in a corner of the screen that win and lose the running level.
class DummyGameLoop : public Component {
public:
    enum class PlacementType { TopRight, TopLeft, BottomRight, BottomLeft };
    static constexpr float ButtonWidth = 75;  ///< Pixels.
    static constexpr float ButtonHeight = 25;

    PlacementType Placement = PlacementType::BottomRight;

private:
    void OnStart() override;
};

}  // namespace tarnhill::Vantrel
