/*
 * Plays a local network game between two devices inside one process, over loopback sockets. One
 * side is the full set-up dialog with its managers, the other a bare discovery and connection pair
 * that a test starts and stops by hand. Both sides share the two ports and the broadcast text, so
 * they find each other by broadcast and then connect on the game port. The dialog's answer arrives
 * through a callback into `outcome`, which the tests poll while the engine runs.
 */
#include "framework/FrameworkTest.h"
#include "framework/ui/network/NetworkGameSetupInterfaceManager.h"

namespace tarnhill::Vantrel {

namespace {

constexpr const char* kLoopback = "127.0.0.1";

/// The framework's set-up dialog, and beside it the bare connection layer as the other device.
class LocalNetwork : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The play manager gets the very discovery component configured here, so the dialog
        // listens on the test's port and address.
        Build([this](SceneObject& device) {
            device.Add<NetworkPlayManager>().NetworkDiscovery = Configure(device.Add<SetupLocalNetworking>());
            Configure(device.Add<NetworkManagerCallbacks>());
            BuildSetupDialog(device.AddChild("Setup"));
        });
        SceneObject& other = SceneObject::Create("Other device");
        otherDiscovery = Configure(other.Add<NetworkDiscovery>());
        otherManager = Configure(other.Add<NetworkManager>());
        Lobby().Show([this](bool setUp) { outcome = setUp; });
    }

    static NetworkGameSetupInterfaceManager& Lobby() { return *NetworkGameSetupInterfaceManager::Instance(); }
    static SceneObject& Games() { return Lobby().JoinGameDisplay->Child(0); }

    Ref<NetworkDiscovery> otherDiscovery;
    Ref<NetworkManager> otherManager;
    // Empty until the dialog reports: true once a game is set up, false after a cancel. A test can
    // therefore tell "still waiting" from "cancelled".
    std::optional<bool> outcome;

private:
    NetworkDiscovery& Configure(NetworkDiscovery& discovery) const {
        discovery.broadcastAddress = discovery.localAddress = kLoopback;
        discovery.broadcastPort = discoveryPort;
        discovery.broadcastData = "Ada's game";
        return discovery;
    }

    NetworkManager& Configure(NetworkManager& manager) const {
        manager.listenAddress = kLoopback;
        manager.networkPort = gamePort;
        return manager;
    }

    static void BuildSetupDialog(SceneObject& root) {
        BuildDialog(root);
        SceneObject& view = root.Child(0);
        auto& setup = root.Add<NetworkGameSetupInterfaceManager>();
        setup.DialogInstance = root.Require<DialogInstance>();
        setup.JoinGameDisplay = view.AddChild("Join");
        // Games() takes the first child of the join display as the list, so "Content" has to be
        // added before anything else there.
        setup.JoinGameDisplay->AddChild("Content");
        setup.HostGameDisplay = view.AddChild("Host");
        setup.NewGameButton = view.Add<Button>();
        setup.Message = view.Add<Text>();
        // Builds one row of the list. The tests read its text through the child called "Name" and
        // click the row's own button.
        setup.JoinGameEntry = {"Entry", [](SceneObject& entry) {
                                   entry.Add<Button>();
                                   entry.Add<NetworkGameSetupJoinButton>();
                                   entry.AddChild("Name").Add<Text>();
                               }};
    }

    // Asking for port 0 lets the system pick a free one, and its number is kept for both devices.
    // As members, the ports are set before SetUp runs, which Configure depends on.
    const int discoveryPort = Socket::OpenDatagram(kLoopback, 0).LocalPort();
    const int gamePort = Socket::Listen(kLoopback, 0).LocalPort();
};

TEST_F(LocalNetwork, AGameIsFoundAndJoined) {
    ASSERT_TRUE(otherManager->StartHost() && otherDiscovery->StartAsServer());
    ASSERT_TRUE(RunUntil([] { return Games().ChildCount() == 1; }));
    // Held from before the wait: if later broadcasts rebuilt the list, this row would be gone when
    // its text is read and clicked.
    const Ref<SceneObject> entry = Games().Child(0);
    RunFor(5);  // Further broadcasts don't rebuild the list.
    EXPECT_EQ(TextOf(*entry, "Name"), "127.0.0.1, Ada's game");

    Click(*entry);
    // Both ends are awaited, since the dialog's answer and the host's count needn't change in the
    // same frame.
    ASSERT_TRUE(RunUntil([&] { return outcome == true && otherManager->ConnectionCount() == 1; }));
    EXPECT_FALSE(Lobby().DialogInstance->IsShown());
    otherManager->StopHost();
    EXPECT_TRUE(RunUntil([] { return !NetworkPlayManager::Instance()->Client; }));
}

TEST_F(LocalNetwork, ASilentGameIsDroppedAndAnotherProgramsIsNeverListed) {
    // No host is started, because a broadcast alone is enough for a game to be listed.
    otherDiscovery->StartAsServer();
    ASSERT_TRUE(RunUntil([] { return Games().ChildCount() == 1; }));
    // Broadcasts go on, but under another key, so they no longer refresh the listed game. Within
    // 3.5 seconds it has expired and nothing has taken its place.
    otherDiscovery->broadcastKey = "Something else";
    RunFor(3.5f);
    EXPECT_EQ(Games().ChildCount(), 0);
    Lobby().Cancel();
    EXPECT_EQ(outcome, false);
}

TEST_F(LocalNetwork, AHostWaitsForAGuestAndSaysWhenItCannotStart) {
    // Occupies the game port first, so the dialog's own attempt to host fails and has to say so.
    otherManager->StartHost();
    Lobby().HostGame();
    EXPECT_EQ(Lobby().Message->text, "Error starting server. Try again later.");

    otherManager->StopHost();
    Lobby().HostGame();
    // Hosting alone doesn't finish the dialog: after a second it still shows the host display and
    // has given no answer. The guest's connection below is what completes it.
    RunFor(1);
    EXPECT_TRUE(Lobby().HostGameDisplay->ActiveSelf());
    EXPECT_FALSE(outcome.has_value());
    otherManager->StartClient();
    EXPECT_TRUE(RunUntil([&] { return outcome == true; }));
}

}  // namespace

}  // namespace tarnhill::Vantrel
