/*
 * Reads a command line with one subcommand, such as playing a script or some levels, and runs it.
 * Parsing only fills the members and stores the command's work in `chosen`; Run calls that
 * afterwards. The two are kept apart because a script file can bring options of its own, which
 * need a second parse before anything starts. Errors become a message and an exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/Strings.h"
#include "engine/storage/DataFolder.h"
#include "playtest/Commands.h"
#include "playtest/driver/LevelCommands.h"

namespace tarnhill {
namespace {

constexpr const char* kScriptHelp =
    "Steps: wait SCENE, sleep S, tap LABEL, tap X Y, hold LABEL S, drag X Y X Y, key NAME S, type TEXT, back, drive,\n"
    "expect TEXT, texts, shot FILE.png, relaunch. A label is a control's object name or text; X and Y run from 0 to 1\n"
    "from the top left. \"#\" starts a comment, and a first line \"# options: ...\" adds to the command line.";

/// The command line and what it asks for.
class Playtest {
public:
    // The parser writes straight into the members and the commands hold `this`, so the object must
    // stay where it was built.
    Playtest() {
        // Compiled shaders are kept where the game keeps them, so that a run starts as a player's second launch does.
        // Tests give a folder of their own.
        options.engine.cacheFolder = DataFolder::CachePath(options.engine.product.folder);
        AddOptions(commandLine, options);
        commandLine.add_option("--seed", options.engine.seed, "Seed of the game's random numbers");
        // Exactly one command must be given, so `chosen` is set whenever parsing succeeds.
        commandLine.require_subcommand(1);

        AddCommand("script", "Play the steps of a file", [this] { RunScript(options, script); })
            .footer(kScriptHelp)
            ->add_option("FILE", script)
            ->required();

        CLI::App& levelsCommand =
            AddCommand("levels", "Let the test driver play levels", [this] { PlayLevels(options, levels); });
        levelsCommand.add_option("N", levels.levels, "Level numbers (all)");
        levelsCommand.add_flag("--careless", levels.drive.careless, "Follow the route and ignore the rules");
        levelsCommand.add_flag("--keys", levels.drive.keys, "Play as a person at a keyboard: keys only, 0.3 s late");
        levelsCommand.add_flag("--trace", levels.drive.trace, "Print what the driver does");
        levelsCommand.add_option("--car", levels.car, "A car of the catalogue to drive")->type_name("NAME");
        levelsCommand.add_option("--shots", levels.drive.shotsFolder, "Folder for pictures")->type_name("DIR");

        CLI::App& screensCommand =
            AddCommand("screens", "Photograph and check every screen", [this] { PhotographScreens(options, screens); });
        screensCommand.add_option("DIR", screens.folder)->required();
        screensCommand.add_option("--language", screens.language, "By its English name")->type_name("NAME");
        screensCommand.add_option("--only", screens.only, "Only the screens whose names contain this");

        AddCommand("monkey", "Play at random", [this] {
            RunMonkey(options, monkeyFrames);
        }).add_option("--frames", monkeyFrames);
        AddCommand("bench", "Time a level", [this] { Benchmark(options, benchLevel); }).add_option("N", benchLevel);
    }

    int Run(std::vector<std::string> arguments) {
        try {
            Parse(arguments);
            // Only the script command fills `script`, so for the others one parse is enough. The
            // file's options go behind the given ones and everything is parsed again: `script
            // a.txt` with `--seed 5` in the file becomes `script a.txt --seed 5`.
            if (const std::string more = script.empty() ? "" : OptionsOfScript(script); !more.empty()) {
                std::ranges::copy(Split(more, ' '), std::back_inserter(arguments));
                Parse(arguments);
            }
            chosen();
            return 0;
        } catch (const CLI::ParseError& error) {
            // A request for help arrives here too, with exit code 0. This handler must come first,
            // since a ParseError is also a std::exception.
            return commandLine.exit(error);
        } catch (const std::exception& error) {
            // Puts what was printed so far ahead of the error when both streams go to the same
            // place.
            std::fflush(stdout);
            std::fprintf(stderr, "error: %s\n", error.what());
            return 1;
        }
    }

private:
    // Falling through lets general options such as `--seed` stand behind the command's name. The
    // callback runs during each parse, so it may only note the work; doing it there would play a
    // script twice.
    CLI::App& AddCommand(const char* name, const char* description, std::function<void()> run) {
        return *commandLine.add_subcommand(name, description)->fallthrough()->callback([this, run] { chosen = run; });
    }
    /// The parser takes its arguments from the back.
    void Parse(const std::vector<std::string>& arguments) {
        commandLine.parse(std::vector(arguments.rbegin(), arguments.rend()));
    }

    CLI::App commandLine{"Plays Tarnhill Driving School with no window, on a simulated clock"};
    std::function<void()> chosen;
    Options options;
    std::string script;
    LevelsRequest levels;
    ScreensRequest screens;
    int monkeyFrames = 20000;
    int benchLevel = 50;
};

}  // namespace
}  // namespace tarnhill

int main(int argc, char** argv) { return tarnhill::Playtest().Run({argv + 1, argv + argc}); }
