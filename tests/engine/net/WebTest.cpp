/*
 * Sends web requests to a server on the same machine and checks how they end, for good answers and
 * for many kinds of broken ones. The fixture points the settings at that server and relaunches so
 * that they apply. Requests run while frames go on, so Finish steps frames until one is done.
 */
#include "engine/device/Device.h"
#include "engine/net/Web.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace tarnhill {
namespace {

using Manner = LoopbackServer::Manner;

class WebRequests : public EngineTest {
protected:
    WebRequests() {
        settings.server = server.Address();
        Relaunch();
    }

    std::shared_ptr<WebRequest> Finish(std::shared_ptr<WebRequest> request) {
        // A request is never done on return, even one that is refused outright; callers can rely
        // on the answer coming later.
        EXPECT_FALSE(request->IsDone());
        EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
        return request;
    }

    LoopbackServer server;
};

TEST_F(WebRequests, FollowsARedirectWhileFramesGoOnAndProgressShows) {
    const std::string body(4000, 'x');
    server.Serve("/old", {.status = 302, .location = "/new"});
    server.Serve("/new", {body, 200, Manner::Trickle});
    const auto request = Web::Get(server.Address() + "/old");
    EXPECT_TRUE(RunUntil([&] { return request->Progress() > 0; }));
    // The trickled body keeps the request unfinished long enough to see a progress between 0 and
    // 1.
    EXPECT_LT(request->Progress(), 1);
    EXPECT_TRUE(Finish(request)->Succeeded());
    EXPECT_EQ(request->Body(), body);
}

TEST_F(WebRequests, PostsEncodedFields) {
    server.Serve("/form", {"ok"});
    EXPECT_TRUE(Finish(Web::Post(server.Address() + "/form", {{"a", "x&y=é"}, {"b", "1 2"}}))->Succeeded());
    // The & and = inside a value are escaped, so it stays one field. The é becomes its two UTF-8
    // bytes, and a space becomes %20, not a plus.
    EXPECT_EQ(server.Requests().at(0).body, "a=x%26y%3D%C3%A9&b=1%202");
}

TEST_F(WebRequests, EveryBadAnswerIsAFailure) {
    const std::string body(1000, 'x');
    server.Serve("/error", {body, 500});
    server.Serve("/loop", {.status = 302, .location = "/loop"});
    // A redirect may not lead from the web to a local file, nor may a direct request further down.
    server.Serve("/file", {.status = 302, .location = "file:///etc/hostname"});
    server.Serve("/cut", {body, 200, Manner::CutOff});
    server.Serve("/stall", {body, 200, Manner::Stall});
    server.Serve("/endless", {body, 200, Manner::Endless});
    for (const char* path : {"/absent", "/error", "/loop", "/file", "/cut", "/stall", "/endless"}) {
        // The size limit ends the endless body and the timeout ends the stalled one; without them
        // Finish would wait in vain.
        const auto request = Finish(Web::Get(server.Address() + path, {.maxBytes = 50000, .timeoutSeconds = 1}));
        EXPECT_FALSE(request->Succeeded() || request->Error().empty()) << path;
        EXPECT_LE(request->Body().size(), 50000u) << path;
    }
    EXPECT_FALSE(Finish(Web::Get("file:///etc/hostname"))->Succeeded());
}

TEST_F(WebRequests, WithoutAServerOrANetworkNothingLeavesTheMachine) {
    Device::Info().hasNetwork = false;
    EXPECT_FALSE(Finish(Web::Get(server.Address() + "/a"))->Succeeded());

    settings.server.clear();
    Relaunch();
    Web::SetBundledServer([](const std::string& target, const std::string&) { return Web::LocalAnswer{200, target}; });
    // With no server configured the bundled one answers, and its target includes the query.
    EXPECT_EQ(Finish(Web::Get(Web::ServerAddress() + "/a?b"))->Body(), "/a?b");
    EXPECT_FALSE(Finish(Web::Get(server.Address() + "/a"))->Succeeded());
    // Neither refused request reached the server, although it was listening all along.
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(WebRequests, OnlyWebAndStoreLinksOpen) {
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "--help", "https://a.example/\n"}) {
        EXPECT_FALSE(Device::OpenLink(link)) << link;
    }
    EXPECT_TRUE(Device::OpenLink("market://details?id=x"));
    // The refused links leave no record; just the store link was opened.
    EXPECT_EQ(Device::Info().openedLinks.size(), 1u);
}

}  // namespace
}  // namespace tarnhill
