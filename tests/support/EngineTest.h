#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Scenes.h"
#include "support/Simulation.h"
#include "support/TempFolder.h"

namespace tarnhill {

/// A running engine with no window, no content and an empty data folder. A logged error fails the test unless it is
/// taken with `TakeErrors`.
class EngineTest : public testing::Test, public Simulation {
protected:
    EngineTest();
    ~EngineTest() override;

    Engine& GetEngine() override { return *engine; }
    /// Quits and starts again on the same data folder, with whatever `settings` now says.
    void Relaunch();
    /// Adds a scene made by `builder` and runs the frame that loads and starts it.
    void LoadScene(Scenes::Builder builder);

    TempFolder dataFolder;
    EngineSettings settings;

private:
    std::unique_ptr<Engine> engine;
    int scenesMade = 0;
};

}  // namespace tarnhill
