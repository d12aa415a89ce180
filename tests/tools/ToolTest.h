#pragma once

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "game/level/GamePlayManager.h"
#include "playtest/GameTest.h"
#include "playtest/ScriptedPlayer.h"

namespace tarnhill {

/// The game in development mode, with a record of its console.
class ToolTest : public GameTest {
protected:
    ToolTest() {
        options.engine.development = true;
        Boot();
        Log::SetPrintLevel(LogLevel::Warning);
        Log::OnMessage().Subscribe(&subscriptions, [this](LogLevel, const std::string& line) { Record(line); });
    }
    ~ToolTest() override { Quit(); }

    static GamePlayManager& Level() { return *GamePlayManager::gameManager; }

    /// Opens a tool's scene and picks a level in it.
    void Start(const char* tool, int number) {
        player.Open(tool);
        player.Tap("Level_" + std::to_string(number));
        player.WaitFor("Rules");
    }

    /// The console lines that contain `text`, each after the number of the level in which it was written.
    std::vector<std::string> Lines(std::string_view text) const {
        std::vector<std::string> matches;
        std::ranges::copy_if(console, std::back_inserter(matches),
                             [text](const std::string& line) { return Contains(line, text); });
        return matches;
    }
    std::string Complaints() const { return Join(Lines("<color=red>"), "\n"); }

    ScriptedPlayer player{*this};

private:
    void Record(const std::string& line) {
        if (line.starts_with("Testing level ")) level = line.substr(line.rfind(' ') + 1);
        console.push_back(level + ": " + line);
    }

    std::vector<std::string> console;
    std::string level;
};

}  // namespace tarnhill
