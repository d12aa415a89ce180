/*
 * Runs the whole game under rough treatment: garbage written over its save, a kill at random
 * moments, and a hundred level loads in a row. The random player and the test driver supply the
 * playing, and fixed seeds repeat the same choices. The game is quit before its save is changed or
 * another process plays on it.
 */
#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/state/QelGameConstants.h"
#include "playtest/Commands.h"
#include "playtest/GameTest.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

// Picks the kind without regard to what the key held, so a number may turn into text: 40% texts,
// 45% whole numbers, 15% floats.
void StoreGarbage(const std::string& key, RandomStream& random) {
    static const std::vector<std::string> kTexts = {
        "", "garbage", "-1", "../../x", "\xFF\xFE{0", "AAAA", "99999999999999999999", std::string(3000, '9')};
    static constexpr std::array kNumbers = {
        -1, 0, 7, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    static constexpr std::array kFloats = {-1e30f, -1.f, 1e30f};
    const float kind = random.Value();
    if (kind < 0.4f) return Prefs::SetString(key, random.Pick(kTexts));
    if (kind < 0.85f) return Prefs::SetInt(key, random.Pick(kNumbers));
    Prefs::SetFloat(key, random.Pick(kFloats));
}

class GarbageInTheSave : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// The test driver knows only the wheel and the automatic gearbox.
    void BootWithDefaultControls() {
        Boot();
        QelGameConstants::CurrentControlType = ControlType::STEERING;
        QelGameConstants::IsManualTransmission = false;
    }
};

TEST_P(GarbageInTheSave, LeavesTheGamePlayable) {
    options.engine.seed = GetParam();
    RunMonkey(options, 5000);
    BootWithDefaultControls();
    StartLevel(*this, 1);
    // This first drive isn't judged; it and the random play give the save keys to spoil.
    DriveLevel(*this);
    WaitForScene("InterimScreen");

    RandomStream random(GetParam());
    // Even seeds spoil every key, odd ones about a quarter, so that sound and spoilt values also
    // meet.
    const float share = GetParam() % 2 == 0 ? 1 : 0.25f;
    const std::vector<std::string> keys = Prefs::Keys();
    Quit();
    {
        // Gives access to the save without booting the game, and is gone before the next run
        // starts its own.
        const Engine bareEngine(options.engine);
        for (const std::string& key : keys) {
            if (random.Chance(share)) StoreGarbage(key, random);
        }
    }
    RunMonkey(options, 5000);
    BootWithDefaultControls();
    StartLevel(*this, 1);
    const LevelResult result = DriveLevel(*this);
    EXPECT_TRUE(result.won) << result.failure;
    EXPECT_TRUE(WaitForScene("InterimScreen"));
    RunFor(5);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GarbageInTheSave, testing::Range(1, 9));

/// The whole game, with a player tapping about in it, is killed at random moments; the next launch must find a save
/// that loads. That a purchase is stored whole or not at all is the store's test.
TEST_F(GameTest, AGameKilledAtAnyMomentLeavesASaveThatLoads) {
    constexpr int kKills = 200;
    RandomStream random(1);
    for (int round = 0; round < kKills; ++round) {
        options.engine.seed = round;
        const pid_t child = fork();
        if (child == 0) {
            try {
                RunMonkey(options, std::numeric_limits<int>::max());
            } catch (...) {
            }
            // Leaves without returning into the test framework, which would run on in the child as
            // a second copy.
            _exit(1);
        }
        // A failed fork gives -1, and kill(-1) would signal every process this user may signal.
        ASSERT_GT(child, 0);
        usleep(random.Range(100'000, 1'200'000));
        kill(child, SIGKILL);
        // The child must be gone before the parent boots on the same save.
        waitpid(child, nullptr, 0);

        ASSERT_NO_THROW(Boot()) << "after kill " << round;
        ASSERT_FALSE(HasErrors()) << "after kill " << round << ": " << TakeErrors().front();
        Quit();
    }
}

TEST_F(GameTest, MemoryIsLevelOverAHundredLevelLoads) {
    const auto heapAfterLoads = [&](int count) {
        for (int load = 0; load < count; ++load) {
            StartLevel(*this, 41 + load % 10);
            RunFor(1);
        }
        return mallinfo2().uordblks;
    };
    Boot();
    const std::size_t warm = heapAfterLoads(20);
    // The first 20 loads visit levels 41 to 50 twice, so what is kept after a first load is
    // already counted. The next 100 may add less than 1 MiB, about 10 kB a load.
    EXPECT_LT(heapAfterLoads(100), warm + (1 << 20));
}

}  // namespace
}  // namespace tarnhill
