/*
 * Launches the game twice against a loopback server and checks that bad replies change nothing
 * already stored. The first launch meets the server's ordinary replies, which fills the
 * preferences and data files and records the addresses asked for. Those addresses then get the bad
 * reply of the current case, and the second launch asks again. Two snapshots of what is stored,
 * one before the second launch settles and one after, have to match.
 */
#include <fmt/core.h>

#include <map>

#include "engine/render/Bitmap.h"
#include "engine/storage/Prefs.h"
#include "game/services/packages/LevelPackManager.h"
#include "game/state/QelGameConstants.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "playtest/BootedTest.h"

namespace tarnhill {
namespace {

using Manner = LoopbackServer::Manner;

struct Attack {
    const char* name;
    LoopbackServer::Reply reply;
};

// gtest finds this through the namespace of `Attack`, so it has to stay beside the type. It keeps
// long or binary bodies out of the test output.
void PrintTo(const Attack& attack, std::ostream* out) { *out << attack.name; }

/// What the game has downloaded or built in, without what changes at every launch.
std::map<std::string, std::string> StoredContent() {
    std::map<std::string, std::string> content;
    for (const std::string& key : Prefs::Keys()) {
        const bool countsLaunches =
            Contains(ToLower(key), "session") || key.starts_with("Times") || key.starts_with("service.");
        if (countsLaunches) continue;
        // Each by its own type, since reading a text as a number is worth a warning.
        const char* kNoText = "\x01";
        // The marker comes back when the key holds no text, and the code then goes on to read a
        // number. A stored text equal to the marker would be taken for a number too.
        const std::string text = Prefs::GetString(key, kNoText);
        if (text != kNoText) {
            content[key] = text;
            continue;
        }
        const float number = Prefs::GetFloat(key);
        // The integer reading is added because a float cannot tell 16777216 from 16777217. The
        // bound of 2e9 keeps the value below the largest int, 2147483647. A fraction such as 1.5
        // becomes "1.5 0".
        const bool isWhole = std::trunc(number) == number && std::abs(number) < 2e9f;
        content[key] = fmt::format("{} {}", number, isWhole ? Prefs::GetInt(key) : 0);
    }
    for (const std::string& file : Files::List(Files::DataFolder())) {
        // Matching by prefix also leaves out files whose names merely begin this way. The "file "
        // in front of the others keeps them apart from preference keys.
        if (!file.starts_with("save.db") && !file.starts_with("analytics"))
            content["file " + file] = Files::Read(Files::DataPath(file)).value_or("");
    }
    return content;
}

class HostileServerTest : public BootedTest, public testing::WithParamInterface<Attack> {};

TEST_P(HostileServerTest, ChangesNothingThatWasStored) {
    LoopbackServer server;
    UseServer(server);
    StartServices();
    Settle();
    // With no cache time left, the second launch fetches the remote configuration again instead of
    // relying on the first fetch.
    QelGameConstants::RemoteConfigCacheSeconds = 0;
    // Makes the pictures due for another download.
    for (const char* key : {"wisp_image_url0", "also_play_image_url_1"}) Prefs::SetString(key, "older");
    const auto asked = server.Requests();
    // Guards against passing on nothing: had the first launch asked for little, few addresses
    // would get the bad reply.
    ASSERT_GE(asked.size(), 14u);
    // The query is cut off, so "/a?b=1" is served as "/a". Without a question mark, find gives
    // npos and the whole target stays.
    for (const auto& request : asked)
        server.Serve(request.target.substr(0, request.target.find('?')), GetParam().reply);
    // Makes the target of RedirectLoop answer with a redirect to itself.
    server.Serve("/loop", GetParam().reply);
    // Cuts the timeouts to a hundredth, so that waiting on a stalled reply ends soon. It has to be
    // set before the launch.
    if (GetParam().reply.manner == Manner::Stall) options.engine.webTimeoutScale = 0.01f;
    StartServices();
    // Taken after the launch has begun, so that what starting up writes at once is in both
    // snapshots.
    const auto before = StoredContent();

    Settle();
    const auto after = StoredContent();
    EXPECT_EQ(after.size(), before.size());
    // Together with the equal sizes this proves the snapshots identical: a lost entry shows in the
    // size, a new or altered one here.
    for (const auto& [name, value] : after) EXPECT_TRUE(before.contains(name) && before.at(name) == value) << name;
    EXPECT_TRUE(QelGameConstants::isCarsDynamicDataLoaded && QelGameConstants::isLevelDynamicDataLoaded);
    EXPECT_EQ(CarDynamicData::carDynamicData->DynamicCars.size(), 38u);
    EXPECT_TRUE(LevelPackManager::instance->isCarManifestLoaded);
    // The byte 0xFF does not occur in valid UTF-8, so in the log it could hardly come from
    // anything but TrickledGarbage.
    EXPECT_FALSE(HasLogged("\xFF")) << "a warning repeats the server's bytes";
}

// Well formed and with a high version, so that taking it despite a 404 or a broken transfer would
// show as a change.
const std::string kNewerTable = R"({"Version": 900, "1": {"Star_1": 1}, "End": 0})";

// The names become part of the test names, for which gtest wants unique ones made of letters and
// digits. Truncated stops after 30 characters, inside the key "Star_1". CorruptPicture keeps the
// PNG signature and header chunk, 33 bytes together, and loses part of what follows.
INSTANTIATE_TEST_SUITE_P(EveryAddress, HostileServerTest,
                         testing::Values(Attack{"NotFound", {kNewerTable, 404}},
                                         Attack{"ServerError", {kNewerTable, 500}},
                                         Attack{"RedirectLoop", {"", 302, Manner::Whole, "/loop"}},
                                         Attack{"RedirectToAFile", {"", 302, Manner::Whole, "file:///etc/hostname"}},
                                         Attack{"CutOff", {kNewerTable + std::string(100, ' '), 200, Manner::CutOff}},
                                         Attack{"Endless", {std::string(65536, ' '), 200, Manner::Endless}},
                                         Attack{"TrickledGarbage", {std::string(40, '\xFF'), 200, Manner::Trickle}},
                                         Attack{"Empty", {""}}, Attack{"Stalled", {kNewerTable, 200, Manner::Stall}},
                                         Attack{"Truncated", {kNewerTable.substr(0, 30)}},
                                         Attack{"DeeplyNested", {std::string(100000, '[')}},
                                         Attack{"CorruptPicture", {Bitmap(64, 64).EncodePng().substr(0, 60)}},
                                         Attack{"HugePicture", {Bitmap(2000, 1).EncodePng()}}),
                         [](const auto& attack) { return attack.param.name; });

}  // namespace
}  // namespace tarnhill
