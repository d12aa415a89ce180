#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"

namespace tarnhill {

/// A missing or malformed asset. The message names the file and, where there is one, the field.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One value of a JSON asset. Reading it as what it isn't throws an `AssetError` that names file and field.
class AssetField {
public:
    /// The root of a document; `file` is its name in errors.
    static AssetField Parse(std::string_view document, std::string file);

    bool Has(std::string_view key) const { return value->Has(key); }
    /// A member that must exist.
    AssetField operator[](std::string_view key) const;
    /// The elements of an array.
    std::vector<AssetField> Items() const;
    /// The member names of an object, in order.
    const std::vector<std::string>& Keys() const;
    /// Rejects any other member, which catches a misspelt optional one.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    std::string String() const;
    int Int() const;
    float Float() const;
    bool Bool() const;
    Vec2 Vector2() const;  ///< [x, y]
    Vec3 Vector3() const;  ///< [x, y, z]
    Color Colour() const;  ///< "#RRGGBB" or "#RRGGBBAA"
    /// The position of this text among `names`.
    int OneOf(std::initializer_list<std::string_view> names) const;

    /// Optional members.
    std::string String(std::string_view key, std::string fallback) const;
    int Int(std::string_view key, int fallback) const;
    float Float(std::string_view key, float fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
    Vec3 Vector3(std::string_view key, Vec3 fallback) const;
    Color Colour(std::string_view key, Color fallback) const;
    /// Empty when the member is absent.
    std::vector<AssetField> Items(std::string_view key) const;

    const Json& Raw() const { return *value; }
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;
    AssetField(std::shared_ptr<const Document> source, const Json& node, std::string fieldPath);
    std::vector<AssetField> Numbers(std::size_t count) const;

    std::shared_ptr<const Document> document;
    const Json* value;
    std::string path;
};

/// The read-only files shipped with the game. Paths are relative to the assets folder.
namespace Assets {

/// The folder that holds `assets/`: the source tree for a program run from the build folder, else the installed one.
const std::string& InstallRoot();
std::string FullPath(std::string_view path);
bool Exists(std::string_view path);
/// Throws `AssetError` when the file can't be read.
std::string Read(std::string_view path);
AssetField ReadJson(std::string_view path);
/// The names of a folder's entries, sorted; empty when there is no such folder.
std::vector<std::string> List(std::string_view folder);

}  // namespace Assets
}  // namespace tarnhill
