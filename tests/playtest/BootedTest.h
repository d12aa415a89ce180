#pragma once

#include "app/BundledServer.h"
#include "engine/core/Json.h"
#include "engine/core/Scenes.h"
#include "engine/core/Strings.h"
#include "engine/online/local/LocalAnalytics.h"
#include "engine/storage/Files.h"
#include "game/menus/startup/LoadingCircle.h"
#include "playtest/GameTest.h"
#include "support/LoopbackServer.h"

namespace tarnhill {

/// The game with its long-lived services running and no screen to get in their way.
class BootedTest : public GameTest {
protected:
    /// Launches, or relaunches, and stays in "MainScene".
    void StartServices() {
        Launch();
        Step();
        ASSERT_TRUE(WaitForScene("MainScene"));
        if (LoadingCircle::instance) LoadingCircle::instance->Owner().Destroy();
        Step();
    }

    /// Goes on until analytics is ready, the remote settings are copied and every download has ended.
    void Settle() {
        RunFor(3.5f);
        int quietFrames = 0;
        ASSERT_TRUE(
            RunUntil([&] { return (quietFrames = GetEngine().HasOpenWebRequests() ? 0 : quietFrames + 1) > 35; }, 120));
    }

    /// Later launches talk to `server`, which publishes the built tree unless it is told otherwise.
    void UseServer(LoopbackServer& server) {
        server.ServeFolder(BundledServerFolder());
        options.engine.server = server.Address();
    }

    /// Adds a component, set up by `configure`, on an object of its own, and lets it start.
    template <class T>
    T& Start(const std::function<void(T&)>& configure = [](T&) {}) {
        T* component = nullptr;
        {
            const BuildScope building;
            component = &SceneObject::Create("UnderTest").Add<T>();
            configure(*component);
        }
        Step();
        return *component;
    }

    /// What analytics has received since the last call: "event a=1 b=x", or "property:name=value".
    static std::vector<std::string> TakeAnalytics() {
        const std::string file = Files::DataPath(LocalAnalytics::kFile);
        std::vector<std::string> received;
        for (const std::string& line : Split(Files::Read(file).value_or(""), '\n')) {
            const Json record = Json::Parse(line).value_or(Json());
            if (record.Has("property"))
                received.push_back("property:" + record["property"].AsString() + "=" + record["value"].AsString());
            if (!record.Has("event")) continue;
            received.push_back(record["event"].AsString());
            for (const Json& pair : record["parameters"].Items())
                received.back() += " " + pair[0].AsString() + "=" + pair[1].AsString();
        }
        Files::Remove(file);
        return received;
    }
};

}  // namespace tarnhill
