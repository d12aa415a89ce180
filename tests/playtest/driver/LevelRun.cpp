/*
 * Starts a level and has the test driver play it while an examiner keeps the score. StartLevel
 * selects the level and waits until it is loaded; DriveLevel then builds the Examiner, which
 * alternates between the driver's step and the game's until the level ends or the car gets stuck.
 * Banners, notices and collisions arrive through events during the game's step, and Observe reads
 * the rest after it. All of it ends up in one LevelResult.
 */
#include "playtest/driver/LevelRun.h"

#include <fmt/core.h>

#include <filesystem>

#include "content/levels/Course.h"
#include "content/services/CarPackages.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/core/GameManager.h"
#include "framework/core/items/Level.h"
#include "framework/core/items/World.h"
#include "game/Layers.h"
#include "game/level/GamePlayManager.h"
#include "game/level/hud/UIManager.h"
#include "game/level/parking/MainParker.h"
#include "game/level/sequence/LevelDataManager.h"
#include "game/state/Chapters.h"
#include "game/state/QelGameConstants.h"
#include "game/vehicle/VehicleControl.h"
#include "playtest/driver/TestDriver.h"

namespace tarnhill {
namespace {

// Counted in simulated time, so a slow machine doesn't make a driver look stuck.
constexpr float kPatienceSeconds = 60;  ///< Without getting any further.
constexpr float kShotSpacing = 70;      ///< Metres.

class CrashWitness : public Component {
public:
    Event<const std::string&> Crashed;

    void OnCollisionEnter(const Collision& collision) override {
        // Touching the street is how a car stands, so everything but that counts as a collision to
        // report.
        if (!collision.collider.HasTag(Tags::kStreet)) Crashed.Raise(collision.collider.Owner().Path());
    }
};

/// Watches one play of a level.
class Examiner : public Object {
public:
    Examiner(Session& game, const DriveOptions& driveOptions)
        : session(game), options(driveOptions), driver(options.careless, options.keys) {}

    LevelResult Run() {
        result.level = Course::current->file.number;
        result.rules = level->totalNoOfRules;
        session.RunFor(0.5f);
        Photograph();
        // The reference is tested first and again after the loop, because a step can take the
        // level away.
        while (level && !IsOver()) {
            // Comes before the steps so that a HUD or car that has just appeared is listened to
            // before anything more happens to it.
            Listen();
            driver.Step();
            session.Step();
            Observe();
        }
        result.won = level && GamePlayManager::gameOver && QelGameConstants::Level_win_lose;
        if (result.won) result.stars = QelGameConstants::currentStarCount;
        if (!result.won && result.failure.empty()) result.failure = "lost at " + driver.Status();
        Photograph();
        return result;
    }

private:
    // Writes the reason into `failure` where the examiner itself stops the run. An offer to revive
    // also ends it but writes none, so Run fills in where the car was lost.
    bool IsOver() {
        if (session.HasErrors()) result.failure = "the game logged an error";
        if (result.seconds - lastAdvance > kPatienceSeconds) result.failure = "stuck at " + driver.Status();
        return !result.failure.empty() || GamePlayManager::gameOver ||
               level->CurrentGameState() == AllGameStates::REVIVE;
    }

    void Listen() {
        // Remembers the HUD it has subscribed to, so that each is heard once and a new one is
        // picked up. For the car, the witness on it serves as that mark.
        if (UIManager::ui && hud.Get() != UIManager::ui.Get()) {
            hud = UIManager::ui;
            hud->BannerShown.Subscribe(this,
                                       [this](int reward, const std::string& reason) { NoteBanner(reward, reason); });
            hud->NotificationShown.Subscribe(this, [this](const std::string& words) {
                Trace("says: " + words);
                result.remarks.push_back(words);
            });
        }
        if (level->myCar && !level->myCar->Sibling<CrashWitness>()) {
            level->myCar->Owner().Add<CrashWitness>().Crashed.Subscribe(this, [this](const std::string& what) {
                // Knocks outside the driving itself aren't the driver's fault and don't count.
                if (!level->IsDriving()) return;
                ++result.crashes;
                Trace("CRASH: " + what);
            });
        }
    }

    void NoteBanner(int reward, const std::string& reason) {
        Trace((reward < 0 ? "PENALTY: " : "reward: ") + reason);
        if (reward >= 0) return;
        ++result.penalties;
        // Each penalty is counted, but its reason is listed once: three for the same thing give a
        // count of 3 and one reason.
        if (!std::ranges::count(result.reasons, reason)) result.reasons.push_back(reason);
    }

    void Observe() {
        constexpr int kFramesPerTrace = 15;
        result.seconds += Simulation::kFrameSeconds;
        // A win clears the tally.
        result.broken = std::max(result.broken, *QelGameConstants::noOfRulesNotFollowed);
        // Measured from the furthest point and not from the last frame, so a slow creep still
        // counts as getting on, but rolling back and returning doesn't. From 40, reaching 40.4
        // changes nothing and 40.6 restarts the patience.
        if (driver.Progress() > furthest + 0.5f) {
            furthest = driver.Progress();
            lastAdvance = result.seconds;
        }
        if (options.trace && Time::FrameCount() % kFramesPerTrace == 0) Trace(driver.Status());
        // The marks lie at 1, 71, 141 and so on. One is passed in a frame at most, so a leap in
        // progress is caught up with over the next frames.
        if (furthest > nextShot) {
            nextShot += kShotSpacing;
            Photograph();
        }
        if (IsRestingInBay()) Photograph();
    }

    /// Once for each bay, as the car comes to rest on all its corners, before the marking goes.
    bool IsRestingInBay() {
        // The level may have ended with the last step.
        if (!level || !level->currentParkingspot) return false;
        MainParker* spot = level->currentParkingspot->Get<MainParker>();
        if (!spot || spot->_checkpoint || spot->checks < MainParker::kCorners || spot == photographedBay.Get()) {
            return false;
        }
        if (!level->myCarRigidbody || level->myCarRigidbody->Speed() >= MainParker::kSlowSpeed) return false;
        // Noted only once the car is slow enough, so passing through the bay at speed doesn't use
        // up its picture.
        photographedBay = *spot;
        return true;
    }

    void Trace(const std::string& line) {
        // A line equal to the last one is dropped, so a car that waits doesn't fill the log with
        // the same status. It goes to stderr because stdout carries the JSON.
        if (options.trace && std::exchange(lastTraced, line) != line)
            fmt::print(stderr, "{:6.1f}  {}\n", result.seconds, line);
    }

    void Photograph() {
        if (options.shotsFolder.empty()) return;
        std::filesystem::create_directories(options.shotsFolder);
        // The running number keeps the pictures in the order taken: the first two of level 7 end
        // in 07_00 and 07_01.
        session.Shot(fmt::format("{}/level_{:02}_{:02}.png", options.shotsFolder, result.level, shots++));
    }

    Session& session;
    DriveOptions options;
    TestDriver driver;
    // Taken when the examiner is built, so a level has to be running by then.
    Ref<GamePlayManager> level = GamePlayManager::gameManager;
    Ref<UIManager> hud;
    LevelResult result;
    float furthest = 0;
    float lastAdvance = 0;
    float nextShot = 1;
    int shots = 0;
    Ref<MainParker> photographedBay;
    std::string lastTraced;
};

}  // namespace

// Reasons and a failure appear only when there are some; the other keys are written for every
// result.
std::string LevelResult::ToJson() const {
    Json line;
    line.Set("level", level);
    line.Set("won", won);
    line.Set("stars", stars);
    line.Set("rules", rules);
    line.Set("broken", broken);
    line.Set("penalties", penalties);
    line.Set("crashes", crashes);
    line.Set("seconds", RoundToInt(seconds));
    Json list = Json::Array();
    for (const std::string& reason : reasons) list.Push(reason);
    if (!reasons.empty()) line.Set("reasons", list);
    if (!failure.empty()) line.Set("failure", failure);
    return line.Dump();
}

void StartLevel(Session& session, int number, const std::string& car) {
    const GameMode mode = LevelFile::Read(number).Mode();
    // With no name given, the car that is already chosen stays.
    if (!car.empty()) {
        RegisterPackageCarTestCopies();
        // Checked here so that a mistyped name fails with a clear message before the choice of car
        // is changed.
        if (!Resources::LoadTemplate("CarsPrefab/" + car)) throw std::runtime_error("there is no car " + car);
        QelGameConstants::CurrentCar = car;
        QelGameConstants::CurrentCarCategory = QelGameConstants::GetCarCategoryForGarage();
    }
    Vantrel::GameManager& game = *Vantrel::GameManager::Instance();
    QelGameConstants::gameMode = mode;
    SelectWorldOf(mode);
    game.Levels().SetSelected(game.Levels().GetItem(number));

    // Held to see the old level go. Without it, the wait below could be satisfied at once by the
    // level that is about to be replaced. When none was running it is null from the start, and the
    // wait is just for the new one.
    const Ref<GamePlayManager> previous = GamePlayManager::gameManager;
    LevelDataManager::instance->RestartLevel();
    if (!session.RunUntil([&] { return !previous && GamePlayManager::gameManager && Scenes::IsLoaded("Rules"); })) {
        throw std::runtime_error(fmt::format("level {} didn't load", number));
    }
}

LevelResult DriveLevel(Session& session, const DriveOptions& options) {
    // Both are needed before the examiner is made, which keeps the manager and reads the level
    // number from the course.
    if (!session.RunUntil([] { return GamePlayManager::gameManager && Course::current; })) {
        throw std::runtime_error("no level is running");
    }
    return Examiner(session, options).Run();
}

}  // namespace tarnhill
