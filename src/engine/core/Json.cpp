/*
 * Reads JSON text into a tree, answers lenient lookups in it and writes it back as text.
 * `Json::Parse` hands the text to nlohmann's event parser, whose calls drive `JsonBuilder`: it
 * keeps a stack of open containers and stores each finished value in the one on top, or in `root`
 * when none is open. Trees can also be built by hand with `Set` and `Push`. In an object, `keys`
 * and `items` run in parallel, which lookups by key and `Dump` rely on; an array has no keys.
 */
#include "engine/core/Json.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Strings.h"

namespace tarnhill {
namespace {

constexpr std::size_t kDeepestNesting = 64;
const Json kNull;

// Whole numbers below 1e15 fit an int64 and are written without a fraction, so 3.0 gives "3". JSON
// has no form for NaN or infinity, so they become 0.
std::string NumberText(double number) {
    if (!std::isfinite(number)) return "0";
    if (number == std::floor(number) && std::abs(number) < 1e15)
        return std::to_string(static_cast<std::int64_t>(number));
    // A value that came from a float is written as that float, without the noise of widening it.
    const bool isFloat = std::abs(number) < 1e38 && number == static_cast<float>(number);
    return isFloat ? nlohmann::json(*ParseDouble(FloatToString(static_cast<float>(number)))).dump()
                   : nlohmann::json(number).dump();
}

// Broken UTF-8 is written as U+FFFD; with the default handler the dump would throw instead.
std::string Quote(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

/// Builds the tree from the parser's events, so that hostile nesting is refused before it is built.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;
    // Stands unless `parse_error` replaces it: the parser reports nothing when a handler returns
    // false, as `Open` does at the 65th container open at once.
    std::string error = "nested too deeply";

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        open.back().nextKey = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
        const std::string_view message = failure.what();
        error = message.substr(message.find("] ") + 2, 160);
        return false;
    }

private:
    struct Container {
        Json value;
        std::string nextKey;
        std::unordered_map<std::string, std::size_t> positions;
    };

    bool Open(Json container) {
        open.push_back({std::move(container)});
        return open.size() <= kDeepestNesting;
    }
    bool Close() {
        Json finished = std::move(open.back().value);
        // Popped before `Add`, so that the finished container goes into its parent, under the key
        // that the parent kept while the child was open.
        open.pop_back();
        return Add(std::move(finished));
    }
    bool Add(Json value) {
        Slot() = std::move(value);
        return true;
    }
    Json& Slot() {
        if (open.empty()) return root;
        auto& [parent, name, positions] = open.back();
        if (parent.IsObject()) {
            // A repeated key replaces the value but keeps the first one's place:
            // {"a":1,"b":2,"a":3} ends as a = 3, b = 2. The size is read before the append below,
            // so it is the new item's index.
            const auto [known, isNew] = positions.emplace(name, parent.items.size());
            if (!isNew) return parent.items[known->second];
            parent.keys.push_back(name);
        }
        return parent.items.emplace_back();
    }

    std::vector<Container> open;
};

Json Json::Array() {
    Json array;
    array.kind = Kind::Array;
    return array;
}

Json Json::Object() {
    Json object;
    object.kind = Kind::Object;
    return object;
}

std::optional<Json> Json::Parse(std::string_view document, std::string* error) {
    JsonBuilder builder;
    if (nlohmann::json::sax_parse(document, &builder)) return std::move(builder.root);
    if (error) *error = builder.error;
    return std::nullopt;
}

std::string Json::Dump() const {
    if (IsNull()) return "null";
    if (IsString()) return Quote(text);
    if (!IsArray() && !IsObject()) return AsString();
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < items.size(); ++i)
        parts.push_back((IsObject() ? Quote(keys[i]) + ":" : "") + items[i].Dump());
    return IsObject() ? "{" + Join(parts, ",") + "}" : "[" + Join(parts, ",") + "]";
}

bool Json::Has(std::string_view key) const { return std::ranges::find(keys, key) != keys.end(); }

const Json& Json::operator[](std::string_view key) const {
    const auto found = std::ranges::find(keys, key);
    // A miss gives a reference to the shared null, so lookups can be chained through absent
    // members. A hit points into `items` and lasts only until this value is next changed.
    return found == keys.end() ? kNull : items[found - keys.begin()];
}

const Json& Json::operator[](int index) const { return index >= 0 && index < Count() ? items[index] : kNull; }

std::string Json::AsString() const {
    if (kind == Kind::Bool) return number ? "true" : "false";
    return IsNumber() ? NumberText(number) : text;
}

double Json::AsDouble() const { return IsString() ? ParseDouble(text).value_or(0) : number; }

int Json::AsInt() const {
    const double value = AsDouble();
    // The comparison is false for NaN too, which therefore reads as 0, as does a number out of
    // range. Fractions are cut towards zero: -2.9 gives -2.
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

float Json::AsFloat() const {
    const double value = AsDouble();
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

bool Json::AsBool() const { return (IsString() && ToLower(Trim(text)) == "true") || AsDouble() != 0; }

Json& Json::Set(std::string key, Json value) {
    // Whatever else this value held is dropped, which also keeps `keys` and `items` equally long.
    if (!IsObject()) *this = Object();
    const auto found = std::ranges::find(keys, key);
    if (found != keys.end()) {
        items[found - keys.begin()] = std::move(value);
    } else {
        keys.push_back(std::move(key));
        items.push_back(std::move(value));
    }
    return *this;
}

Json& Json::Push(Json value) {
    if (!IsArray()) *this = Array();
    items.push_back(std::move(value));
    return *this;
}

}  // namespace tarnhill
