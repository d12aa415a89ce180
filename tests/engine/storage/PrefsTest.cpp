#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Random.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

namespace tarnhill {
namespace {

using Store = EngineTest;

/// Makes every write to a file fail, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before{};
};

bool IsOnDisk(std::string_view text) {
    return Files::Read(Files::DataPath("save.db")).value_or("").find(text) != std::string::npos;
}

TEST_F(Store, ValuesKeepTheirTypesAcrossARelaunch) {
    const std::string text("it's\0 ü", 8);
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2);
    Prefs::SetString("text", text);
    Prefs::SetString("digits", "12");
    Prefs::SetInt("gone", 1);
    Relaunch();
    Prefs::DeleteKey("gone");
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetString("text"), text);
    EXPECT_EQ(Prefs::GetInt("digits", 5), 5);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(Store, ASaveCommitsAtTheEndOfTheFrameAndAPauseAtOnce) {
    Prefs::SetString("a", "first");
    Prefs::Save();
    EXPECT_FALSE(IsOnDisk("first"));
    Step();
    EXPECT_TRUE(IsOnDisk("first"));
    Prefs::SetString("b", "second");
    GetEngine().SetPaused(true);
    EXPECT_TRUE(IsOnDisk("second"));
}

TEST_F(Store, ADamagedFileIsKeptAsideAndTheGameStarts) {
    for (const char* aside : {"save.db.damaged", "save.db.damaged2"}) {
        ASSERT_TRUE(Files::Write(Files::DataPath("save.db"), std::string(5000, 'x')));
        Relaunch();
        EXPECT_EQ(Files::Size(Files::DataPath(aside)), 5000);
    }
    Prefs::SetInt("coins", 3);
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 3);
}

TEST_F(Store, OnAFullDiskTheLastGoodStateStaysAndTheSaveIsTriedAgain) {
    Prefs::SetString("car", "hatchback");
    Relaunch();
    {
        const FullDisk full;
        Prefs::SetString("car", "limousine");
        Prefs::Save();
        RunFor(5);
    }
    EXPECT_TRUE(HasLogged("can't be saved"));
    EXPECT_TRUE(IsOnDisk("hatchback") && !IsOnDisk("limousine"));
    EXPECT_EQ(Prefs::GetString("car"), "limousine");
    RunFor(5);
    EXPECT_TRUE(IsOnDisk("limousine"));
}

TEST_F(Store, ASecondCopyOrAnUnusableFolderIsRefused) {
    EXPECT_THROW(DataFolder{dataFolder.Path()}, std::runtime_error);
    EXPECT_THROW(DataFolder("/dev/null/saves"), std::runtime_error);
}

TEST(KilledStore, WhatOneFrameWroteIsAllThereOrAllAbsent) {
    constexpr int kKills = 200, kKeys = 40;
    const TempFolder folder;
    const EngineSettings settings{.dataFolder = folder.Path(), .window = {.headless = true}};
    const auto keyOf = [](int index) { return std::string(200, 'k') + std::to_string(index); };
    RandomStream random(1);
    int purchases = 0;
    for (int round = 0; round < kKills; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        if (child == 0) {
            for (Engine engine(settings); write(progress[1], ".", 1) == 1; engine.Step(0.03f)) {
                const int next = Prefs::GetInt(keyOf(0)) + 1;
                for (int index = 0; index < kKeys; ++index) Prefs::SetInt(keyOf(index), next);
                Prefs::Save();
            }
            _exit(1);
        }
        close(progress[1]);
        // The second mark comes after the first commit, however slow the machine is.
        for (char mark = 0, count = 0; count < 2; ++count) ASSERT_EQ(read(progress[0], &mark, 1), 1);
        usleep(random.Range(0, 10000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(progress[0]);

        const Engine engine(settings);
        ASSERT_GT(Prefs::GetInt(keyOf(0)), purchases);
        purchases = Prefs::GetInt(keyOf(0));
        for (int index = 1; index < kKeys; ++index) ASSERT_EQ(Prefs::GetInt(keyOf(index)), purchases);
    }
}

}  // namespace
}  // namespace tarnhill
