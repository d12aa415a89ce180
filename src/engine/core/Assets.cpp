/*
 * Finds and reads the shipped files, and walks their JSON so that a bad value throws an error
 * saying where it stands. `ReadJson` loads the text and hands it to `Parse`, which returns the
 * root field. From there `operator[]` and `Items` step down, extending the path as they go, and
 * the typed readers check a value's kind before they convert it. The fields of a document share
 * its parsed tree.
 */
#include "engine/core/Assets.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/core/Product.h"
#include "engine/core/Strings.h"
#include "engine/storage/Files.h"

namespace tarnhill {

// Held by shared pointer in each field, because a field's `value` points into `root`. A field
// therefore stays usable after the one it came from is gone.
struct AssetField::Document {
    std::string file;
    Json root;
};

AssetField::AssetField(std::shared_ptr<const Document> source, const Json& node, std::string fieldPath)
    : document(std::move(source)), value(&node), path(std::move(fieldPath)) {}

AssetField AssetField::Parse(std::string_view text, std::string file) {
    std::string problem;
    std::optional<Json> root = Json::Parse(text, &problem);
    if (!root) throw AssetError(file + ": " + problem);
    const auto parsed = std::make_shared<Document>(Document{std::move(file), std::move(*root)});
    // Points at the root inside the shared document, not at the local `root`, which has been moved
    // from.
    return {parsed, parsed->root, ""};
}

void AssetField::Fail(std::string_view problem) const {
    // Gives "file: path: problem", such as `assets/a.json: items[2].size: missing`. The root has
    // an empty path and is called "the document".
    throw AssetError(fmt::format("{}: {}: {}", document->file, path.empty() ? "the document" : path, problem));
}

AssetField AssetField::operator[](std::string_view key) const {
    if (!value->IsObject()) Fail("expected an object");
    // The member is built before the test for its presence, so that the error names the missing
    // member and not its parent. Under `a`, the key `b` gives the path `a.b`; at the root it gives
    // just `b`.
    AssetField member(document, (*value)[key], path + (path.empty() ? "" : ".") + std::string(key));
    if (!Has(key)) member.Fail("missing");
    return member;
}

std::vector<AssetField> AssetField::Items() const {
    if (!value->IsArray()) Fail("expected an array");
    std::vector<AssetField> elements;
    for (const Json& item : value->Items())
        elements.push_back({document, item, fmt::format("{}[{}]", path, elements.size())});
    return elements;
}

const std::vector<std::string>& AssetField::Keys() const {
    if (!value->IsObject()) Fail("expected an object");
    return value->Keys();
}

void AssetField::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const std::string& key : Keys()) {
        // Goes through `operator[]` so that the error carries the unknown member's own path. The
        // first one found throws.
        if (std::ranges::find(keys, key) == keys.end()) (*this)[key].Fail("unknown field");
    }
}

std::string AssetField::String() const {
    if (!value->IsString()) Fail("expected a text");
    return value->AsString();
}

int AssetField::Int() const {
    // The comparison turns down fractions: no int equals 1.5. A value such as 2.0 passes.
    if (!value->IsNumber() || value->AsInt() != value->AsDouble()) Fail("expected a whole number");
    return value->AsInt();
}

float AssetField::Float() const {
    if (!value->IsNumber()) Fail("expected a number");
    return value->AsFloat();
}

bool AssetField::Bool() const {
    if (value->GetKind() != Json::Kind::Bool) Fail("expected true or false");
    return value->AsBool();
}

std::vector<AssetField> AssetField::Numbers(std::size_t count) const {
    // The kind is tested first, since the size means something for an array alone. The components
    // come back as fields, so a wrong one is reported by its index, as in `position[1]`.
    if (!value->IsArray() || value->Items().size() != count) Fail(fmt::format("expected {} numbers", count));
    return Items();
}

Vec2 AssetField::Vector2() const {
    const auto numbers = Numbers(2);
    return {numbers[0].Float(), numbers[1].Float()};
}

Vec3 AssetField::Vector3() const {
    const auto numbers = Numbers(3);
    return {numbers[0].Float(), numbers[1].Float(), numbers[2].Float()};
}

Color AssetField::Colour() const {
    const auto colour = Color::Parse(String());
    if (!colour) Fail("expected a colour such as \"#3A7BD5\"");
    return *colour;
}

int AssetField::OneOf(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, String());
    if (found == names.end()) Fail("expected one of " + Join({names.begin(), names.end()}, ", "));
    // Counts from 0: the third name gives 2. Callers that map the result to an enum depend on the
    // order of `names`.
    return static_cast<int>(found - names.begin());
}

std::string AssetField::String(std::string_view key, std::string fallback) const {
    // The fallback stands in for an absent member. One that is present with the wrong kind still
    // throws, and the other readers with a fallback work alike.
    return Has(key) ? (*this)[key].String() : std::move(fallback);
}
int AssetField::Int(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
float AssetField::Float(std::string_view key, float fallback) const {
    return Has(key) ? (*this)[key].Float() : fallback;
}
bool AssetField::Bool(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }
Vec3 AssetField::Vector3(std::string_view key, Vec3 fallback) const {
    return Has(key) ? (*this)[key].Vector3() : fallback;
}
Color AssetField::Colour(std::string_view key, Color fallback) const {
    return Has(key) ? (*this)[key].Colour() : fallback;
}
std::vector<AssetField> AssetField::Items(std::string_view key) const {
    return Has(key) ? (*this)[key].Items() : std::vector<AssetField>{};
}

namespace Assets {

const std::string& InstallRoot() {
    struct Found {
        std::string folder;  ///< The product's, for which `root` was found.
        std::string root;
    };
    // The result is kept between calls and searched for again when the product's folder changes.
    // The returned reference is to this object, so its text changes with it.
    static Found found{"", ""};
    if (found.root.empty() || found.folder != Product().folder) {
        std::error_code ignored;
        // Goes up from the program's own file, past its folder: `/opt/x/bin/game` gives `/opt/x`.
        // With the error code, a link that can't be read yields an empty path instead of throwing.
        const auto prefix = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
        const auto installed = prefix / "share" / Product().folder;
        // An empty product folder would make `installed` the shared `share` folder itself, so it
        // doesn't count as installed. Without an `assets` folder there, the prefix is used.
        const bool isInstalled = !Product().folder.empty() && Files::Exists(installed / "assets");
        found = {Product().folder, (isInstalled ? installed : prefix).string()};
    }
    return found.root;
}

std::string FullPath(std::string_view path) { return InstallRoot() + "/assets/" + std::string(path); }

bool Exists(std::string_view path) { return Files::Exists(FullPath(path)); }

std::string Read(std::string_view path) {
    std::optional<std::string> bytes = Files::Read(FullPath(path));
    // The error gives the full path, which shows where the search for the root ended up.
    if (!bytes) throw AssetError(FullPath(path) + ": can't be read");
    return std::move(*bytes);
}

// Errors in the content name the file by its short path under `assets/`, the same on every
// machine.
AssetField ReadJson(std::string_view path) { return AssetField::Parse(Read(path), "assets/" + std::string(path)); }

std::vector<std::string> List(std::string_view folder) { return Files::List(FullPath(folder)); }

}  // namespace Assets
}  // namespace tarnhill
