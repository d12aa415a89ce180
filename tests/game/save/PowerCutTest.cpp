#include <fmt/core.h>
#include <sqlite3.h>

#include <cstdlib>

#include "engine/storage/PrefStore.h"
#include "engine/storage/Prefs.h"
#include "framework/core/GameHelper.h"
#include "framework/core/GameManager.h"
#include "game/gifts/RewardSystem.h"
#include "game/menus/shop/Spending.h"
#include "game/state/QelGameConstants.h"
#include "game/state/ScoreManager.h"
#include "game/state/catalogue/CarDynamicData.h"
#include "playtest/BootedTest.h"
#include "support/PowerCutDisk.h"

namespace tarnhill {
namespace {

using Q = QelGameConstants;

/// TARNHILL_POWER_CUTS=1000 runs the long trial.
int CutsToRun() {
    const char* asked = std::getenv("TARNHILL_POWER_CUTS");
    return asked ? std::max(1, std::atoi(asked)) : 50;
}

/// "ok", or what SQLite finds wrong. It checks copies, since opening the files would change them. No file at all is
/// an empty store.
std::string CheckIntegrity(const std::string& folder, const std::string& scratch) {
    for (const char* suffix : {"", "-wal", "-journal"}) {
        const auto bytes = Files::Read(folder + "/save.db" + suffix);
        Files::Remove(scratch + "/save.db" + suffix);
        if (bytes) Files::Write(scratch + "/save.db" + suffix, *bytes);
    }
    sqlite3* database = nullptr;
    std::string verdict = "it can't be opened";
    if (sqlite3_open_v2((scratch + "/save.db").c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        "unix") == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(database, "PRAGMA integrity_check", -1, &check, nullptr);
        verdict = check && sqlite3_step(check) == SQLITE_ROW
                      ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                      : sqlite3_errmsg(database);
        sqlite3_finalize(check);
    }
    sqlite3_close(database);
    return verdict;
}

struct Purchase {
    std::string car;
    int spentBefore, spentAfter;  ///< `CoinsSpentOnCars`.
};

/// What the store held at the end of a frame in which it wrote, and how many syncs had completed by then.
struct Commit {
    PrefStore::Values state;
    int syncs;
};

class PowerCutTest : public BootedTest {
protected:
    PowerCutTest() {
        afterFrame.Subscribe(&subscriptions, [this] {
            if (recording && disk.Writes() != writes) commits.push_back({PrefStore::Current().All(), disk.Syncs()});
            writes = disk.Writes();
            recording &= !disk.IsCut();
        });
    }
    /// Before the disk goes.
    ~PowerCutTest() override { Quit(); }

    /// One thing that a player does in a frame, through the game's own calls.
    void Play() {
        switch (random() % 4) {
            case 0:
                return BuyACar();
            case 1:
                return WinALevel();
            case 2:
                return OpenAGift();
            default:
                return ScoreManager::UpdateCoinBalance(static_cast<int>(random() % 300));
        }
    }

    void BuyACar() {
        std::vector<const _DynamicCarProperties*> forSale;
        for (const auto& car : CarDynamicData::carDynamicData->SortedDynamicCars) {
            if (car._UnlockByCoin && car._CoinValue > 0 && !Q::CarUnlocked(car._CarName)) forSale.push_back(&car);
        }
        if (forSale.empty()) return;
        const _DynamicCarProperties& car = *forSale[random() % forSale.size()];
        // Earned in the same frame, so that the purchase can always go ahead.
        if (ScoreManager::GetCoinBalance() < car._CoinValue)
            ScoreManager::UpdateCoinBalance(car._CoinValue - ScoreManager::GetCoinBalance());
        const int spent = Q::CoinsSpentOnCars;
        SpendCoins(car._CoinValue);
        Q::CoinsSpentOnCars += car._CoinValue;
        Q::CarUnlocked(car._CarName) = true;
        purchases.push_back({car._CarName, spent, *Q::CoinsSpentOnCars});
    }

    void WinALevel() {
        Vantrel::GameManager::Instance()->Levels().SetSelected(1 + static_cast<int>(random() % 20));
        Vantrel::Level& level = *Vantrel::GameManager::SelectedLevel();
        level.SetStarsWon(1 + static_cast<int>(random() % 7));
        level.UpdatePlayerPrefs();
        Vantrel::GameHelper::ProcessCurrentLevelComplete();
        ScoreManager::UpdateCoinBalance(100);
    }

    void OpenAGift() {
        ScoreManager::UpdateCoinBalance(50 + static_cast<int>(random() % 500));
        RewardSystem::instance->ResetTimer();
    }

    /// Each purchase of the last run is wholly in the store that has just been opened, or wholly absent.
    void ExpectWholePurchases() {
        const int spent = Q::CoinsSpentOnCars;
        for (const Purchase& purchase : purchases) {
            EXPECT_TRUE(Q::CarUnlocked(purchase.car) ? spent >= purchase.spentAfter : spent <= purchase.spentBefore)
                << purchase.car << " is half bought";
        }
    }

    PowerCutDisk disk{1};
    std::mt19937 random{1};
    std::vector<Commit> commits;  ///< Since the last launch; the first is the state it opened with.
    std::vector<Purchase> purchases;
    bool recording = false;
    int writes = 0;
    TempFolder scratch;
};

TEST_F(PowerCutTest, TheSaveIsTheOldStateOrTheNewAfterAnyPowerCut) {
    const int cuts = CutsToRun();
    // By how many commits the save went back: 0, the newest state; 1, the one before.
    std::map<int, int> wentBack;
    int whilePausing = 0;
    options.engine.offline = true;  // Downloads would only slow it down.
    for (int round = 0; round <= cuts; ++round) {
        Launch();
        // A copy, since the engine's own goes with it at `Quit`.
        const std::string folder = std::string(Files::DataFolder());
        if (round > 0) {
            // The store must come back with what some commit wrote, and with none older than the last sync kept.
            const PrefStore::Values& opened = PrefStore::Current().All();
            const auto found = std::ranges::find(commits, opened, &Commit::state);
            ASSERT_NE(found, commits.end()) << "cut " << round << ": the save holds a state that was never committed";
            const int kept = static_cast<int>(found - commits.begin());
            const int synced = commits.back().syncs;
            const auto lasting =
                std::ranges::find_if(commits, [&](const Commit& commit) { return commit.syncs == synced; });
            EXPECT_GE(kept, lasting - commits.begin() - 1) << "cut " << round << ": a synced commit was lost";
            ExpectWholePurchases();
            ++wentBack[static_cast<int>(commits.size()) - 1 - kept];
            if (HasFailure()) return;
        }
        if (round == cuts) break;

        commits = {{PrefStore::Current().All(), disk.Syncs()}};
        writes = disk.Writes();
        purchases.clear();
        recording = true;
        Step();
        ASSERT_TRUE(WaitForScene("MainScene"));
        Step();
        // The power goes while the game plays, or, once in five rounds, as the player leaves it.
        const bool asItPauses = random() % 5 == 0;
        if (!asItPauses) disk.CutAfter(1 + static_cast<int>(random() % 150));
        for (int frame = 0; frame < (asItPauses ? 20 : 600) && !disk.IsCut(); ++frame) {
            Play();
            Prefs::Save();
            Step();
        }
        if (asItPauses) {
            disk.CutAfter(1 + static_cast<int>(random() % 8));
            GetEngine().SetPaused(true);
            whilePausing += disk.IsCut();
            if (disk.Writes() != writes) commits.push_back({PrefStore::Current().All(), disk.Syncs()});
        }
        ASSERT_TRUE(disk.IsCut() || asItPauses) << "round " << round << " had no cut";
        disk.CutNow();
        recording = false;
        Quit();
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged error: " << error;
        disk.Restore();
        ASSERT_EQ(CheckIntegrity(folder, scratch.Path()), "ok") << "cut " << round;
    }
    Quit();
    std::string back;
    for (const auto& [commitsBack, times] : wentBack) back += fmt::format(" {}: {},", commitsBack, times);
    fmt::print("{} power cuts, {} as the game paused, in {} writes and {} syncs. Commits back, and how often:{}\n",
               cuts, whilePausing, disk.Writes(), disk.Syncs(), back);
}

}  // namespace
}  // namespace tarnhill
