/*
 * Checks that Prefs keep their values through relaunches, foreign or damaged saves, a full disk
 * and a killed process. Values are set in memory, Prefs::Save asks for a commit and the end of the
 * frame carries it out, so a test that looks at the disk has to Step or run first. Pausing and
 * relaunching also write what is pending. The last test makes its own engines, so that a child
 * process can be killed in the middle of its writing.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"

namespace tarnhill {
namespace {

using Store = EngineTest;

/// Committed changes may still be in the log beside the file.
bool IsOnDisk(std::string_view text) {
    const std::string bytes =
        Files::Read(Files::DataPath("save.db")).value_or("") + Files::Read(Files::DataPath("save.db-wal")).value_or("");
    return bytes.find(text) != std::string::npos;
}

/// Replaces the save with one that `sql` makes, as another program or version could have written it.
void WriteSave(const char* sql) {
    // The draft is made whole and closed before it takes the save's place. Callers relaunch
    // afterwards, so that the engine opens the new file.
    const std::string draft = Files::DataPath("draft.db");
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(draft.c_str(), &database), SQLITE_OK);
    const int result = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
    sqlite3_close(database);
    ASSERT_EQ(result, SQLITE_OK) << sql;
    ASSERT_TRUE(Files::Rename(draft, Files::DataPath("save.db")));
}

TEST_F(Store, ValuesKeepTheirTypesAcrossARelaunch) {
    // The length of 8 is given as the text holds a zero byte, at which it would end otherwise; ü
    // takes two bytes.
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
    EXPECT_EQ(Prefs::GetString("int", "none"), "none");
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(Store, ANumberStoredAsAnotherTypeReadsAsThatNumber) {
    // The value column has no type, so SQLite stores each value in the type in which it is written
    // here.
    WriteSave(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
        "INSERT INTO prefs VALUES('coinbalance', '90000'), ('keybalance', 90000.0), ('volume', 3), ('digits', ' 12 '),"
        "('half', 2.5), ('word', 'many'), ('huge', 1e300), ('blob', x'3132')");
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coinbalance"), 90000);
    EXPECT_EQ(Prefs::GetInt("keybalance"), 90000);
    EXPECT_EQ(Prefs::GetFloat("coinbalance"), 90000);
    EXPECT_EQ(Prefs::GetFloat("volume"), 3);
    EXPECT_EQ(Prefs::GetInt("digits"), 12);
    EXPECT_EQ(Prefs::GetFloat("half"), 2.5f);
    for (const char* key : {"half", "word"}) {
        for (int reading = 0; reading < 2; ++reading) EXPECT_EQ(Prefs::GetInt(key, 7), 7) << key;
        EXPECT_EQ(CountLogged(std::string("The stored value of ") + key + " is no number"), 1) << key;
    }
    EXPECT_EQ(Prefs::GetInt("huge", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("word", 7), 7);
    EXPECT_FALSE(HasErrors());
}

TEST_F(Store, ASaveWithAColumnMoreStaysWritable) {
    // With a third column, an INSERT that doesn't name its columns and gives two values fails.
    WriteSave(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, changed INTEGER DEFAULT 0);"
        "INSERT INTO prefs VALUES('coins', 5, 1)");
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    Prefs::SetInt("coins", 6);
    Prefs::Save();
    Step();
    Relaunch();
    EXPECT_EQ(Prefs::GetInt("coins"), 6);
    EXPECT_FALSE(HasLogged("can't be saved"));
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
    // The second damaged file must not overwrite the first one set aside, so it gets another name.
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
    // No new Save is called: the change that failed is tried again by itself.
    RunFor(5);
    EXPECT_TRUE(IsOnDisk("limousine"));
    // The value is on the disk by now, so a launch that can write nothing still reads it.
    const FullDisk stillFull;
    Relaunch();
    EXPECT_EQ(Prefs::GetString("car"), "limousine");
}

TEST_F(Store, APlayerIsToldOnceWhenNothingCanBeSavedForAMinute) {
    const FullDisk full;
    Prefs::SetInt("coins", 3);
    Prefs::Save();
    RunFor(55);
    EXPECT_EQ(Device::CurrentAlert(), nullptr);
    RunFor(10);
    ASSERT_NE(Device::CurrentAlert(), nullptr);
    EXPECT_EQ(Device::CurrentAlert()->message, "YOUR PROGRESS CAN'T BE SAVED FOR NOW. THE GAME KEEPS TRYING.");
    Device::PressAlertButton(0);
    RunFor(120);
    EXPECT_EQ(Device::CurrentAlert(), nullptr);
    EXPECT_EQ(CountLogged("can't be saved"), 1);
}

TEST_F(Store, ASecondCopyOrAnUnusableFolderIsRefused) {
    // The fixture's engine already holds this folder; /dev/null is no directory, so nothing can be
    // made below it.
    EXPECT_THROW(DataFolder{dataFolder.Path()}, std::runtime_error);
    EXPECT_THROW(DataFolder("/dev/null/saves"), std::runtime_error);
}

TEST(KilledStore, WhatOneFrameWroteIsAllThereOrAllAbsent) {
    constexpr int kKills = 200, kKeys = 40;
    const TempFolder folder;
    const EngineSettings settings{.dataFolder = folder.Path(), .window = {.headless = true}};
    // Keys of over 200 bytes make the 40 rows more than 8000, which don't fit one SQLite page of
    // the usual 4096, so a commit changes several.
    const auto keyOf = [](int index) { return std::string(200, 'k') + std::to_string(index); };
    RandomStream random(1);
    int purchases = 0;
    for (int round = 0; round < kKills; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        if (child == 0) {
            // The child marks the pipe before each frame and then gives all keys the same next
            // number, so a torn commit would show as keys that differ.
            for (Engine engine(settings); write(progress[1], ".", 1) == 1; engine.Step(0.03f)) {
                const int next = Prefs::GetInt(keyOf(0)) + 1;
                for (int index = 0; index < kKeys; ++index) Prefs::SetInt(keyOf(index), next);
                Prefs::Save();
            }
            _exit(1);
        }
        // With its own copy of the writing end closed, the parent's read ends instead of waiting
        // forever if the child dies early.
        close(progress[1]);
        // The second mark comes after the first commit, however slow the machine is.
        for (char mark = 0, count = 0; count < 2; ++count) ASSERT_EQ(read(progress[0], &mark, 1), 1);
        usleep(random.Range(0, 10000));
        kill(child, SIGKILL);
        // The child has to be gone before the parent opens the folder, which a second engine is
        // refused.
        waitpid(child, nullptr, 0);
        close(progress[0]);

        const Engine engine(settings);
        // At least one frame was committed since the last round, so the number must have grown.
        ASSERT_GT(Prefs::GetInt(keyOf(0)), purchases);
        purchases = Prefs::GetInt(keyOf(0));
        for (int index = 1; index < kKeys; ++index) ASSERT_EQ(Prefs::GetInt(keyOf(index)), purchases);
    }
}

}  // namespace
}  // namespace tarnhill
