/*
 * Starts, relaunches and quits the engine around a test, and loads scenes that the test builds
 * itself.
 */
#include "support/EngineTest.h"

namespace tarnhill {

EngineTest::EngineTest() : settings{.dataFolder = dataFolder.Path(), .window = {.headless = true}} { Relaunch(); }

EngineTest::~EngineTest() {
    // The engine goes first, so that errors it logs while quitting still fail the test.
    engine.reset();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged error: " << error;
}

void EngineTest::Relaunch() {
    engine.reset();
    engine = std::make_unique<Engine>(settings);
    OnLaunched();
}

void EngineTest::LoadScene(Scenes::Builder builder) {
    const std::string name = "Test " + std::to_string(++scenesMade);
    Scenes::Register(name, std::move(builder));
    Scenes::Load(name, LoadMode::Additive);
    Step();
}

}  // namespace tarnhill
