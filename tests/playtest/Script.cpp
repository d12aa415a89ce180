/*
 * Plays a text script against the game, one step a line. RunScript keeps a single session and
 * player for the whole file, cuts comments off and hands each line to RunLine, which looks its
 * first word up in a table and passes the rest on as one string. Each step parses that string
 * itself and throws when it doesn't fit. RunScript adds the file, line number and step to the
 * message and stops there.
 */
#include <fmt/core.h>

#include <fstream>
#include <map>

#include "engine/core/Strings.h"
#include "playtest/Commands.h"
#include "playtest/ScreenReader.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/driver/LevelRun.h"

namespace tarnhill {
namespace {

/// The rest of a line after its verb.
using Words = const std::string&;

std::vector<std::string> ReadLines(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("can't read " + file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

/// Nothing unless every word is a number.
std::vector<float> Numbers(Words words) {
    std::vector<float> numbers;
    for (const std::string& word : Split(words, ' ')) {
        const std::optional<float> number = ParseFloat(word);
        // One word that isn't a number empties the result, so "0.5 Next" is no half-read point but
        // a label.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

// A wrong word and a wrong count end in the same error, since Numbers gives an empty list for the
// former.
std::vector<float> RequireNumbers(Words words, std::size_t count) {
    const std::vector<float> numbers = Numbers(words);
    if (numbers.size() != count) throw std::runtime_error(fmt::format("expected {} number(s)", count));
    return numbers;
}

std::pair<std::string, float> SplitOffSeconds(Words words) {
    // Splits at the last space, because a label may have spaces of its own: "Sound Off 1.5" is the
    // label "Sound Off" and 1.5 seconds.
    const std::size_t space = words.rfind(' ');
    if (space == words.npos) throw std::runtime_error("expected a name and a number of seconds");
    return {words.substr(0, space), RequireNumbers(words.substr(space + 1), 1)[0]};
}

Key KeyNamed(const std::string& name) {
    static const std::map<std::string, Key> kKeys = {{"Left", Key::Left}, {"Right", Key::Right}, {"Up", Key::Up},
                                                     {"Down", Key::Down}, {"Space", Key::Space}, {"Enter", Key::Enter}};
    // Capital letters are turned into their place in the alphabet, A into 0 and Z into 25, so the
    // letters of Key must keep those values.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<Key>(name[0] - 'A');
    if (!kKeys.contains(name)) throw std::runtime_error("there is no key " + name);
    return kKeys.at(name);
}

void Tap(ScriptedPlayer& player, Words words) {
    const std::vector<float> point = Numbers(words);
    // Exactly two numbers are a point; all else is a label, a lone "7" included.
    point.size() == 2 ? player.TapAt({point[0], point[1]}) : player.Tap(words);
}

void Hold(ScriptedPlayer& player, Words words) {
    const auto [label, seconds] = SplitOffSeconds(words);
    player.Hold(label, seconds);
}

void HoldKey(ScriptedPlayer& player, Words words) {
    const auto [name, seconds] = SplitOffSeconds(words);
    player.HoldKey(KeyNamed(name), seconds);
}

void Drag(ScriptedPlayer& player, Words words) {
    const std::vector<float> ends = RequireNumbers(words, 4);
    player.Drag({ends[0], ends[1]}, {ends[2], ends[3]});
}

void Drive(ScriptedPlayer& player, Words) {
    const LevelResult result = DriveLevel(player.session);
    // Printed before the check, so that a lost level shows its result as well.
    fmt::print("{}\n", result.ToJson());
    if (!result.won) throw std::runtime_error("the level wasn't won: " + result.failure);
}

void RunLine(ScriptedPlayer& player, const std::string& line) {
    static const std::map<std::string, void (*)(ScriptedPlayer&, Words)> kVerbs = {
        {"wait", [](ScriptedPlayer& p, Words scene) { p.WaitFor(scene); }},
        {"sleep", [](ScriptedPlayer& p, Words seconds) { p.session.RunFor(RequireNumbers(seconds, 1)[0]); }},
        {"tap", Tap},
        {"hold", Hold},
        {"drag", Drag},
        {"key", HoldKey},
        {"type", [](ScriptedPlayer& p, Words text) { p.Type(text); }},
        {"back", [](ScriptedPlayer& p, Words) { p.Back(); }},
        {"drive", Drive},
        {"expect", [](ScriptedPlayer& p, Words text) { p.Expect(text); }},
        {"texts", [](ScriptedPlayer&, Words) { fmt::print("{}\n", ScreenReader::Describe()); }},
        {"shot", [](ScriptedPlayer& p, Words file) { p.session.Shot(file); }},
        {"relaunch", [](ScriptedPlayer& p, Words) { p.session.Launch(); }},
    };
    // For a verb that stands alone, find gives npos and the whole line is taken; the rest passed
    // on is then empty.
    const std::string verb = line.substr(0, line.find(' '));
    if (!kVerbs.contains(verb)) throw std::runtime_error("there is no such step");
    kVerbs.at(verb)(player, Trim(line.substr(verb.size())));
    // Checked after each step, so that a logged error is blamed on the step that caused it.
    player.session.ThrowIfErrors();
}

}  // namespace

std::string OptionsOfScript(const std::string& file) {
    constexpr std::string_view kPrefix = "# options:";
    const std::vector<std::string> lines = ReadLines(file);
    // Only the very first line counts. It is read apart from the run, because a session needs its
    // options when it is made; RunScript then skips the line as a comment.
    return !lines.empty() && lines[0].starts_with(kPrefix) ? Trim(lines[0].substr(kPrefix.size())) : "";
}

void RunScript(const Options& options, const std::string& file) {
    const std::vector<std::string> lines = ReadLines(file);
    Session session(options);
    ScriptedPlayer player(session);
    session.Launch();
    for (std::size_t index = 0; index < lines.size(); ++index) {
        // A comment starts at the first '#' anywhere, so "tap Next # go on" runs as "tap Next",
        // and no argument can hold that sign.
        const std::string line = Trim(lines[index].substr(0, lines[index].find('#')));
        try {
            if (!line.empty()) RunLine(player, line);
        } catch (const std::exception& failure) {
            // Blank and comment lines stay in the list, so index + 1 is the line number an editor
            // shows.
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", file, index + 1, line, failure.what()));
        }
    }
    // Quits before the last check, so errors logged while the game closes count too.
    session.Quit();
    session.ThrowIfErrors();
}

}  // namespace tarnhill
