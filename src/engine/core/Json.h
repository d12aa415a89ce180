#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnhill {

/// A lenient JSON tree for documents from outside: an absent member is null, and a value that isn't of the type
/// asked for is converted where possible and otherwise reads as 0, false or "". Members keep their order.
/// The game's own data goes through `AssetField`, which reports mistakes instead.
class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Json() = default;
    Json(bool flag) : kind(Kind::Bool), number(flag) {}
    template <class T>
    requires std::is_arithmetic_v<T> Json(T value) : kind(Kind::Number), number(static_cast<double>(value)) {}
    Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    static Json Array();
    static Json Object();

    /// Gives nothing, and the reason in `error`, for malformed text or nesting deeper than 64.
    static std::optional<Json> Parse(std::string_view document, std::string* error = nullptr);
    /// On one line.
    std::string Dump() const;

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    /// The number of members or elements.
    int Count() const { return static_cast<int>(items.size()); }
    bool Has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](int index) const;
    /// The elements of an array, or the values of an object in the order of `Keys`.
    const std::vector<Json>& Items() const { return items; }
    const std::vector<std::string>& Keys() const { return keys; }

    std::string AsString() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    bool AsBool() const;

    /// Adds or replaces a member, making this value an object.
    Json& Set(std::string key, Json value);
    /// Appends an element, making this value an array.
    Json& Push(Json value);

private:
    friend class JsonBuilder;

    Kind kind = Kind::Null;
    double number = 0;
    std::string text;
    std::vector<std::string> keys;
    std::vector<Json> items;
};

}  // namespace tarnhill
