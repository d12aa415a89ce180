/*
 * Compares the components declared in the source tree with the ones that some code adds to an
 * object. `ReadSources` scans the files as text with regular expressions and gathers each class's
 * bases and the names that are placed. `IsComponent` then follows the bases up to `Component`, and
 * the test sets what is left unplaced against the list in `KeptUnplaced`. Nothing is compiled or
 * run for this, so the result rests on how the sources are written. All names are compared bare,
 * without namespace or template arguments.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/Assets.h"

// Many components are built because a scene made in an editor would place them, yet none of our scenes does. Each one
// kept stands here with its reason, so that a reader knows it is kept on purpose, and the list stays true: it fails
// when one of them comes into use, or when a new component appears that nothing places and nobody has explained.
namespace tarnhill {
namespace {

namespace fs = std::filesystem;

/// Why each component that no scene places is kept.
const std::map<std::string, std::string>& KeptUnplaced() {
    // The map is built on the first call and shared after that. Each key must be spelled exactly
    // as the class is declared, without its namespace, or the test reports the entry as gone. A
    // key entered twice keeps its first reason without any message. Components with a common
    // reason repeat it in full, so that each entry can be removed by itself.
    static const std::map<std::string, std::string> kept = {
        // The engine
        {"Projector", "projects a picture on what lies under it; the city paints its markings into its meshes"},
        {"SpriteRenderer", "a flat picture in the world; pictures are drawn by the interface"},
        {"LayoutElement", "size hints for a layout group; our builders give every element its size"},
        // The framework
        {"DistanceWeight", "weights items by distance for a designer's spawner; the city places what it spawns itself"},
        {"CollisionGate", "bases of the framework's collision handlers, none of which a game scene uses"},
        {"CollisionHandler", "bases of the framework's collision handlers, none of which a game scene uses"},
        {"CoinCollider",
         "a framework pickup or level trigger; game scenes keep them out, as they pass by the stored balance and the "
         "level controller"},
        {"EffectCollider",
         "a framework pickup or level trigger; game scenes keep them out, as they pass by the stored balance and the "
         "level controller"},
        {"EndLevelCollider",
         "a framework pickup or level trigger; game scenes keep them out, as they pass by the stored balance and the "
         "level controller"},
        {"GenericCollider",
         "a framework pickup or level trigger; game scenes keep them out, as they pass by the stored balance and the "
         "level controller"},
        {"HealthCollider",
         "a framework pickup or level trigger; game scenes keep them out, as they pass by the stored balance and the "
         "level controller"},
        {"LoseLevelCollider",
         "a framework pickup or level trigger; game scenes keep them out, as they pass by the stored balance and the "
         "level controller"},
        {"PointsCollider",
         "a framework pickup or level trigger; game scenes keep them out, as they pass by the stored balance and the "
         "level controller"},
        {"StarCollider",
         "a framework pickup or level trigger; game scenes keep them out, as they pass by the stored balance and the "
         "level controller"},
        {"WinLevelCollider",
         "a framework pickup or level trigger; game scenes keep them out, as they pass by the stored balance and the "
         "level controller"},
        {"OnMouseClickOrTap", "a tap on a world object, for designers; our screens have interface buttons"},
        {"OnButtonClickExit",
         "a framework button shortcut; our builders wire each button to its screen's own operation"},
        {"OnButtonClickLoadScene",
         "a framework button shortcut; our builders wire each button to its screen's own operation"},
        {"OnButtonClickLoadUrl",
         "a framework button shortcut; our builders wire each button to its screen's own operation"},
        {"OnButtonLoadScene",
         "a framework button shortcut; our builders wire each button to its screen's own operation"},
        {"OnEscape", "the back key goes through each screen's back-button function instead"},
        {"OnEscapeLoadLevel", "the back key goes through each screen's back-button function instead"},
        {"OnEscapeLoadScene", "the back key goes through each screen's back-button function instead"},
        {"OnEscapeQuit", "the back key goes through each screen's back-button function instead"},
        {"OnMouseClickOrTapLoadLevel", "a tap on a world object, for designers; our screens have interface buttons"},
        {"OnMouseClickOrTapLoadScene", "a tap on a world object, for designers; our screens have interface buttons"},
        {"SyncStateTextColors", "a button look that the theme gives every button itself"},
        {"SetQuadUvs", "a sprite setting for flat scenes; the game draws in 3D and its interface sorts by canvas"},
        {"SetSortingLayer", "a sprite setting for flat scenes; the game draws in 3D and its interface sorts by canvas"},
        {"BannerAdManager", "the framework's advert connector; adverts go through the game's one advert controller"},
        {"ShowAdvert", "the framework's advert connector; adverts go through the game's one advert controller"},
        {"ShowHideAdvert", "the framework's advert connector; adverts go through the game's one advert controller"},
        {"EnableIfSocialSDK", "this platform has no social network service to connect to"},
        {"OnButtonClickSocial", "this platform has no social network service to connect to"},
        {"LogToDisk", "a makers' debugging aid; the engine's log and development mode serve instead"},
        {"LogToScreen", "a makers' debugging aid; the engine's log and development mode serve instead"},
        {"Movement", "from the framework's demonstration scenes, which the game doesn't ship"},
        {"SpawnCoins", "from the framework's demonstration scenes, which the game doesn't ship"},
        {"DialogCallbackShowButtons", "a designer's way to open a dialog; the game's screens open theirs in code"},
        {"OnButtonClickPauseLevel", "a designer's way to open a dialog; the game's screens open theirs in code"},
        {"OnButtonClickSwapDialogInstance",
         "a designer's way to open a dialog; the game's screens open theirs in code"},
        {"OnMouseClickOrTapSwapDialogInstance",
         "a tap on a world object, for designers; our screens have interface buttons"},
        {"ShowDialogOnce", "a designer's way to open a dialog; the game's screens open theirs in code"},
        {"ShowValueAnimated", "the game animates its balances with its own count-up"},
        {"ScaleTextBasedOnScreenSize", "texts are laid out once for the screen's scale by the theme"},
        {"AutoDestructWhenParticleSystemFinished",
         "an animation helper for scenes made in an editor; our animations are driven by their components"},
        {"ParticlePlayer",
         "an animation helper for scenes made in an editor; our animations are driven by their components"},
        {"SetAnimatorStartValues",
         "an animation helper for scenes made in an editor; our animations are driven by their components"},
        {"SetBoolOnce",
         "an animation helper for scenes made in an editor; our animations are driven by their components"},
        {"SetTriggerOnce",
         "an animation helper for scenes made in an editor; our animations are driven by their components"},
        {"StartStopBackgroundMusic", "music is started by the screens that play it"},
        {"ShowGameFeedback", "the feedback form is opened from the settings screen's own button"},
        {"VantrelHelper",
         "the framework's rate and feedback entry point; the game's rate-us and feedback screens stand in its place"},
        {"ChangeCounterOverTime",
         "shows a framework counter; the game shows its balances and stars from the stored settings instead"},
        {"SetCounter",
         "shows a framework counter; the game shows its balances and stars from the stored settings instead"},
        {"SetImageFillFromCounter",
         "shows a framework counter; the game shows its balances and stars from the stored settings instead"},
        {"ShowCounterOfKind",
         "shows a framework counter; the game shows its balances and stars from the stored settings instead"},
        {"WorldButton",
         "the framework's item lists; chapters and levels have the game's own buttons, and coin unlocking stays out of "
         "game scenes"},
        {"GameItemContextHolder",
         "a base or holder of the framework's item-bound components, none of which a game scene uses"},
        {"InstantiateTemplate",
         "binds a display to a framework item variable; the game keeps those values in its own settings"},
        {"SetFromVectorVariable",
         "binds a display to a framework item variable; the game keeps those values in its own settings"},
        {"SetGradientBackgroundFromGameItemVariable",
         "binds a display to a framework item variable; the game keeps those values in its own settings"},
        {"SetPositionFromGameItemVariable",
         "binds a display to a framework item variable; the game keeps those values in its own settings"},
        {"SetRotationFromGameItemVariable",
         "binds a display to a framework item variable; the game keeps those values in its own settings"},
        {"SetScaleFromGameItemVariable",
         "binds a display to a framework item variable; the game keeps those values in its own settings"},
        {"SetSprite", "binds a display to a framework item variable; the game keeps those values in its own settings"},
        {"ShowTemplate",
         "binds a display to a framework item variable; the game keeps those values in its own settings"},
        {"EnableIfLanguage", "the game's language screens choose and show languages themselves"},
        {"EnableIfMultipleLanguages", "the game's language screens choose and show languages themselves"},
        {"OnButtonClickSetLanguage", "the game's language screens choose and show languages themselves"},
        {"PlayerNetworkPlayManager", "part of the dormant local-network helpers; there is no multiplayer game"},
        {"AlignScreenBounds",
         "a placement helper for scenes made in an editor; our builders place and move objects in code"},
        {"CenterInCamera",
         "a placement helper for scenes made in an editor; our builders place and move objects in code"},
        {"FixedMovement",
         "a placement helper for scenes made in an editor; our builders place and move objects in code"},
        {"LevelOfDetail",
         "a placement helper for scenes made in an editor; our builders place and move objects in code"},
        {"LookAtTransform",
         "a placement helper for scenes made in an editor; our builders place and move objects in code"},
        {"MoveWithTransform",
         "a placement helper for scenes made in an editor; our builders place and move objects in code"},
        {"ObjectDestroyer",
         "a placement helper for scenes made in an editor; our builders place and move objects in code"},
        {"AutoDestructWhenNoChildren",
         "switches objects by stored flags or play counts in an editor's scenes; the game's screens decide what shows"},
        {"EnableBasedUponFlag",
         "switches objects by stored flags or play counts in an editor's scenes; the game's screens decide what shows"},
        {"EnableBasedUponModulus",
         "switches objects by stored flags or play counts in an editor's scenes; the game's screens decide what shows"},
        {"EnableBasedUponNumber",
         "switches objects by stored flags or play counts in an editor's scenes; the game's screens decide what shows"},
        {"EnableComponentOnce",
         "switches objects by stored flags or play counts in an editor's scenes; the game's screens decide what shows"},
        {"EnableObjectOnce",
         "switches objects by stored flags or play counts in an editor's scenes; the game's screens decide what shows"},
        {"GenericCallbackFunctions",
         "switches objects by stored flags or play counts in an editor's scenes; the game's screens decide what shows"},
        {"EnableDisableObject",
         "switches objects by stored flags or play counts in an editor's scenes; the game's screens decide what shows"},
        {"RunOnce",
         "switches objects by stored flags or play counts in an editor's scenes; the game's screens decide what shows"},
        {"CopyVolume", "copies a framework volume into a source; the game's sources follow the mixer"},
        {"LocaliseSprite", "a picture per language; our pictures carry no words, and texts are localised as texts"},
        {"OnLifeLostEnableObject", "reacts to the framework's lives; the game counts health instead"},
        // The game
        {"DragMouseOrbit", "the older showroom orbit; the garage turns its car with its own drag"},
        {"CarChanger", "the older screens' car stands; the garage shows one car at a time instead"},
        {"CarsPrefabContainer", "the older screens' car stands; the garage shows one car at a time instead"},
        {"CarsPrefabContainerBundle", "the older screens' car stands; the garage shows one car at a time instead"},
        {"Demo1", "the colour picker's sample, which no screen shows"},
        {"BarPanel", "the older garage's ratings and category list; the garage has its own"},
        {"CarCategoryScrolling", "the older garage's ratings and category list; the garage has its own"},
        {"StarsRequired",
         "the older screens' label of stars still needed; the rate-us button hides it where one is shown"},
        {"AdjustPosition", "nudges a spawn place in an editor; spawn places come from the road graph"},
        {"CheckpointCollision", "an older chain of checkpoint arrows; the route arrows and the compass show the way"},
        {"Checkpointer", "an older chain of checkpoint arrows; the route arrows and the compass show the way"},
        {"DisableObject", "a small level or menu helper that no scene of ours needs"},
        {"DisableOnTOuch", "a small level or menu helper that no scene of ours needs"},
        {"EnableOnChapterSelected", "a small level or menu helper that no scene of ours needs"},
        {"EnableOnChapterUnlocked", "a small level or menu helper that no scene of ours needs"},
        {"Preloader", "a small level or menu helper that no scene of ours needs"},
        {"ResetLevel", "a small level or menu helper that no scene of ours needs"},
        {"dpi", "a small level or menu helper that no scene of ours needs"},
        {"Map", "the older overview map of a car park, which no screen shows"},
        {"GamePlay", "the older level controller's pause hooks; the pause window serves instead"},
        {"GameObjectViewableController", "a platform switch for objects that this platform doesn't show"},
        {"IcloudText", "a platform switch for objects that this platform doesn't show"},
        {"LoadITS", "adds the traffic kit's scene; the level controller makes the traffic scene itself"},
        {"StartXPAnim", "starts the older XP bar; the level-complete screen runs its bar itself"},
        {"AnimatedLevels", "the older level grid's entrance animation"},
        {"Loading", "the older loaders; the loading screen with its steps serves every load"},
        {"LoadingScene", "the older loaders; the loading screen with its steps serves every load"},
        {"Store", "the older shop; the shop menu's tabs serve instead"},
        {"CreateBanner", "a banner asked for by a scene; the advert controller shows the banner scene by scene"},
        {"AssetBundleManagerNew", "the older package loader; the package manager downloads and loads packages"},
        {"DynamicAlsoPlayOld", "the older cross-promotion cache, which the current one replaces"},
        {"DateMaster_", "the older date service, which `DateMaster` replaces"},
        {"CarsRandomColorSwitch", "repaints a car at random; traffic has its own repainting"},
        {"PlayerCarIntegration", "a link to an outside vehicle kit; the game's car drives on its own model"},
        {"CamFollw", "a camera helper that the chase camera doesn't need"},
        {"Orbit", "a camera helper that the chase camera doesn't need"},
        {"CamAutoStop", "a camera helper that the chase camera doesn't need"},
        {"CamEffect", "a camera helper that the chase camera doesn't need"},
        {"ControlEngineVolume", "sets a mixer volume from a scene; volumes follow the settings screen"},
        {"ControlMusic", "sets a mixer volume from a scene; volumes follow the settings screen"},
        {"ControlSFX", "sets a mixer volume from a scene; volumes follow the settings screen"},
        {"AutoConnectJoint", "a scenery effect that no scene of ours uses"},
        {"AutoDestruct", "a scenery effect that no scene of ours uses"},
        {"GravityController", "a scenery effect that no scene of ours uses"},
        {"ParticleAttractor", "a scenery effect that no scene of ours uses"},
        {"RandomObjectEnabler", "a scenery effect that no scene of ours uses"},
        {"SceneMode", "a scenery effect that no scene of ours uses"},
        {"minimap", "a scenery effect that no scene of ours uses"},
        {"AnimatedTextures", "a surface effect that no scene of ours uses"},
        {"ColorChanger", "a surface effect that no scene of ours uses"},
        {"LightFlashing", "a surface effect that no scene of ours uses"},
        {"MaterialHack", "a surface effect that no scene of ours uses"},
        {"PaletteMananger", "a surface effect that no scene of ours uses"},
        {"Tiled_Texture_Animation", "a surface effect that no scene of ours uses"},
        {"UNOShaderData", "a surface effect that no scene of ours uses"},
        {"pedestrianNew", "the older pedestrian; pedestrians walk on the city's paths"},
        {"ForkliftBehaviour", "traffic dressing that no scene of ours uses"},
        {"TrafficContrll", "traffic dressing that no scene of ours uses"},
        {"tempCar", "traffic dressing that no scene of ours uses"},
    };
    return kept;
}

// What one scan of the sources found. Both members hold names as `BareName` leaves them, which is
// what allows a lookup from one to the other.
struct Sources {
    // Holds direct bases only; longer chains are followed by looking each base up in turn. Classes
    // of the same bare name share one entry, with the bases of all of them.
    std::map<std::string, std::set<std::string>> bases;  ///< Of every class, by its bare name.
    // While the files are being read this holds only names found in the text. Alias targets and
    // base classes join it at the end of `ReadSources`.
    std::set<std::string> placed;                        ///< What some builder or game code adds to an object.
};

// Reduces a name as written in code to the form used as a key: "ui::List<game::Car>" becomes
// "List".
std::string BareName(std::string name) {
    // The template arguments must go first. Otherwise the last "::" in "ui::List<game::Car>" would
    // be the one inside the brackets, and the result would be "Car>".
    name = std::regex_replace(name, std::regex("<.*"), "");
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

/// Reads the sources as text. A component counts as placed when something adds it (`Add<T>`, `Require<T>`, a helper of
/// that kind given T, or a scene builder's own helper given T, also through a `using` alias), and so do the bases of
/// what is placed.
Sources ReadSources(const fs::path& root) {
    // Matches only declarations with a base list, so forward declarations and classes without
    // bases leave no entry. Barring semicolons and parentheses from the list keeps a match from
    // running on into later code. An `enum class` with an underlying type matches too, but its
    // chain ends at a type such as `int` and never reaches `Component`.
    static const std::regex declaration(R"((?:class|struct)\s+(\w+)\s*(?:final\s*)?:\s*([^{;()]+)\{)");
    // The verb must begin the word, and any ending may follow: `AddChild<ui::Text>` yields
    // "ui::Text". Only the first template argument is taken, without arguments of its own. Case
    // matters, so `std::make_unique` is no match. A new family of helpers that add components
    // needs its verb here.
    static const std::regex adding(
        R"(\b(?:Add|Require|Ensure|Place|Spawn|Make|New|Build|Create|Attach|Begin)\w*<\s*([\w:]+))");
    // Wider than the pattern above, since any function name will do, but it asks for a single
    // plain template argument followed by a call. This is why it is used on the scene builders
    // alone and filtered by `lookup`.
    static const std::regex helperCall(R"(\b(\w+)<\s*([\w:]+)\s*>\s*\()");
    // Calls that read or convert something that exists already, and so place nothing. It is
    // matched against the whole function name, and the trailing `.*` makes `FindDescendant` a
    // lookup just as `Find` is.
    static const std::regex lookup(R"((Get|Find|Ref|Has|Is|As|Sibling|static_cast|dynamic_cast).*)");
    // The target ends at a semicolon or an opening bracket, so `using Row = ui::Line<Coin>;` gives
    // the alias "Row" for "ui::Line".
    static const std::regex alias(R"(using\s+(\w+)\s*=\s*([\w:]+)\s*[<;])");
    Sources sources;
    // An alias name can stand for different classes in different files, so each name keeps a set
    // of targets.
    std::map<std::string, std::set<std::string>> aliases;
    // Only `src` is walked. The tests lie outside it, so an `Add<T>` in a test doesn't count as
    // placing a component. The iterator throws if the folder doesn't exist.
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        std::stringstream text;
        // Takes in the whole file at once, because a declaration or a call may run over several
        // lines. The text then needs a variable of its own: the regex iterators below point into
        // it and would dangle on a temporary.
        text << std::ifstream(entry.path()).rdbuf();
        const std::string code = text.str();
        // A default-constructed iterator marks the end of the matches, here and in the loops
        // below.
        for (std::sregex_iterator m(code.begin(), code.end(), declaration), end; m != end; ++m) {
            std::stringstream list((*m)[2].str());
            // Splits the base list at its commas: "public Panel, private ui::Listener" gives two
            // pieces.
            for (std::string base; std::getline(list, base, ',');) {
                // The name is the last word of its piece, after `public`, `virtual` and the like.
                // Reading by words also drops line breaks and the blank before the opening brace.
                std::stringstream words(base);
                std::string word, last;
                while (words >> word) last = word;
                // A piece of nothing but blanks has no last word and would otherwise add an empty
                // name as a base.
                if (!last.empty()) sources.bases[(*m)[1]].insert(BareName(last));
            }
        }
        // Runs on every source file, so a component that game code adds during play counts as
        // placed just as one from a scene builder does.
        for (std::sregex_iterator m(code.begin(), code.end(), adding), end; m != end; ++m) {
            sources.placed.insert(BareName((*m)[1]));
        }
        // The scene builders also hand components to small helpers of their own (`LitIcon<T>(…)`).
        if (entry.path().string().find("/src/content/") != std::string::npos) {
            // In the content folder the helper's name says little, so the call counts by its form:
            // `LitIcon<Lamp>(` places "Lamp", while `Get<Lamp>(` is turned away by `lookup`.
            for (std::sregex_iterator m(code.begin(), code.end(), helperCall), end; m != end; ++m) {
                if (!std::regex_match((*m)[1].str(), lookup)) sources.placed.insert(BareName((*m)[2]));
            }
        }
        // Aliases are only noted here. The file that uses one may be read before the file that
        // declares it, as the directory walk promises no order.
        for (std::sregex_iterator m(code.begin(), code.end(), alias), end; m != end; ++m) {
            aliases[(*m)[1]].insert(BareName((*m)[2]));
        }
    }
    // With all files read, a placed alias passes its mark on to the classes behind it. If
    // `Add<Row>` was seen and "Row" stands for "Line", then "Line" is placed too. This must come
    // before the loop over the bases, which starts from a copy of `placed` and would otherwise
    // miss the bases of these targets.
    for (const auto& [name, targets] : aliases) {
        if (sources.placed.contains(name)) sources.placed.insert(targets.begin(), targets.end());
    }
    // Spreads the mark upwards from each placed class to all its bases. If "Lamp" derives from
    // "Light" and "Light" from "Component", placing "Lamp" marks all three. Without this, a base
    // that lives only through its derived classes would be reported as unplaced.
    for (std::vector<std::string> todo(sources.placed.begin(), sources.placed.end()); !todo.empty();) {
        const std::string name = todo.back();
        todo.pop_back();
        // Indexing adds an empty entry for a name that has no known bases. That doesn't disturb
        // the test, because such a name is in `placed` already.
        for (const std::string& base : sources.bases[name]) {
            // `insert` reports whether the name was new, and only new names are queued. Each class
            // is therefore handled once, and the loop ends even where names form a circle.
            if (sources.placed.insert(base).second) todo.push_back(base);
        }
    }
    return sources;
}

// Says whether a class derives from `Component`, directly or through other bases. It works on
// names alone, so it can answer for classes that this test never includes.
bool IsComponent(const Sources& sources, const std::string& name, int depth = 0) {
    // Comes before the lookup because `Component` may have no entry of its own, having no base
    // list to be found by.
    if (name == "Component") return true;
    const auto found = sources.bases.find(name);
    // A base from outside the sources, such as a standard library class, has no entry and ends its
    // chain here. The depth limit is needed because bare names can form a circle: `class Text :
    // public ui::Text` makes "Text" a base of itself, and the recursion would never end.
    if (found == sources.bases.end() || depth > 20) return false;
    // With several bases, one that leads to `Component` is enough.
    return std::ranges::any_of(found->second,
                               [&](const std::string& base) { return IsComponent(sources, base, depth + 1); });
}

// Checks the list in both directions: each unplaced component must be in it, and each entry must
// still be an unplaced component.
TEST(ComponentPlacement, EveryComponentThatNoScenePlacesIsListedWithItsReason) {
    const Sources sources = ReadSources(Assets::InstallRoot());
    // Stops at once if hardly any classes were found. With nothing scanned, the first loop below
    // would pass without checking anything, and the second would call every entry gone, which
    // would hide the real cause.
    ASSERT_GT(sources.bases.size(), 500u) << "the sources were not found under " << Assets::InstallRoot();
    std::set<std::string> unplaced;
    for (const auto& [name, bases] : sources.bases) {
        // `Component` passes `IsComponent` as well, but it stays out of this set because it is
        // marked as a base of the components that are placed.
        if (IsComponent(sources, name) && !sources.placed.contains(name)) unplaced.insert(name);
    }
    // Expectations rather than assertions, so that one run names all the components that need
    // attention.
    for (const std::string& name : unplaced) {
        EXPECT_TRUE(KeptUnplaced().contains(name))
            << name << " is a component that no scene places: place it where it belongs, or list it with the reason "
            << "it is kept";
    }
    // The other direction keeps old entries from staying behind. Placing one class also marks its
    // bases, so a single new `Add<T>` can mean that several entries have to go.
    for (const auto& [name, reason] : KeptUnplaced()) {
        EXPECT_FALSE(reason.empty()) << name;
        // Also fails for a class that was renamed or no longer derives from `Component`, since
        // `unplaced` holds only components found under their present names.
        EXPECT_TRUE(unplaced.contains(name)) << name << " is placed now, or gone: take it off the list";
    }
}

}  // namespace
}  // namespace tarnhill
