/*
 * Turns typed arrays into text for the preference store and back. `Set` picks an `Encode` overload
 * by element type, and `Get` the matching `Decode`. Each encoding starts with a base64 block whose
 * first byte is the type code; numbers and flags lie wholly inside that block, while texts follow
 * it in plain form. Decoders check sizes before they read and leave the result empty when a check
 * fails.
 */
#include "game/state/StoredArray.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/state/Setting.h"

namespace tarnhill::StoredArray {
namespace {

/// The first byte of every encoded array.
enum TypeCode : char { kFloats = 0, kInts = 1, kBools = 2, kTexts = 3 };

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kTextSeparator = '|';
constexpr std::size_t kBoolHeaderSize = 5;

// Takes bytes in at the low end of `bits` and letters off the top, six bits at a time. Letters
// already taken aren't cleared; the mask with 63 hides them. An empty `int` array is the single
// byte 1: 000000 gives "A", the remaining 01 is filled up to 010000 for "Q", and padding makes it
// "AQ==".
std::string ToBase64(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kAlphabet[bits >> (bitCount - 6) & 63];
    }
    if (bitCount > 0) text += kAlphabet[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

/// Empty for invalid text; no valid block is, since each has a type code.
std::string FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return {};
    // Two at most, as base64 never needs more; a third "=" stays and fails the alphabet lookup
    // below.
    for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);
    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (char letter : text) {
        const std::size_t value = kAlphabet.find(letter);
        if (value == kAlphabet.npos) return {};
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        // The cast keeps just the newest eight bits. Bits left over at the end are padding and are
        // dropped: "AQ" holds 12 bits and gives one byte.
        if (bitCount >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    return bytes;
}

// Lowest byte first, whatever the machine's own order: 258 becomes the bytes 2, 1, 0, 0.
void AppendWord(std::string& block, std::uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) block += static_cast<char>(word >> shift);
}

// Undoes `AppendWord`. The caller must make sure that four bytes exist at `offset`. The unsigned
// cast stops a byte above 127 from spreading its sign over the word.
std::uint32_t WordAt(std::string_view block, std::size_t offset) {
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(block[offset + i]);
    return word;
}

int Utf16Units(char32_t character) { return character > 0xFFFF ? 2 : 1; }

int Utf16Length(std::string_view text) {
    int length = 0;
    for (char32_t character : DecodeUtf8(text)) length += Utf16Units(character);
    return length;
}

void ReportCorrupt(std::string_view key) { Log::Warning("Corrupt preference file for {}", key); }

// Reads the first byte unchecked, so callers must rule out an empty block first. The names stand
// in the order of `TypeCode`.
bool IsOfKind(std::string_view key, std::string_view block, TypeCode code) {
    constexpr const char* kNames[] = {"Float", "Int32", "boolean", "string"};
    if (block[0] != code) Log::Warning("{} is not a {} array", key, kNames[code]);
    return block[0] == code;
}

template <class Number>
constexpr TypeCode kNumberCode = std::is_same_v<Number, int> ? kInts : kFloats;

template <class Number>
std::optional<std::string> Encode(std::string_view, const std::vector<Number>& numbers) {
    std::string block(1, kNumberCode<Number>);
    for (Number number : numbers) AppendWord(block, std::bit_cast<std::uint32_t>(number));
    return ToBase64(block);
}

std::optional<std::string> Encode(std::string_view, const std::vector<bool>& flags) {
    std::string block(1, kBools);
    AppendWord(block, static_cast<std::uint32_t>(flags.size()));
    // The new bytes are zero, so only true flags need setting below. Nine flags take (9 + 7) / 8 =
    // 2 bytes, and flag 8 is the lowest bit of the second.
    block.resize(kBoolHeaderSize + (flags.size() + 7) / 8);
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) block[kBoolHeaderSize + i / 8] |= static_cast<char>(1 << i % 8);
    }
    return ToBase64(block);
}

// The header holds the type code and then one length byte per text, which is why a text is limited
// to 255 units. "ab" and "c" give the bytes 3, 2, 1 and are stored as "AwIB|abc".
std::optional<std::string> Encode(std::string_view key, const std::vector<std::string>& texts) {
    std::string header(1, kTexts);
    for (const std::string& text : texts) {
        if (!FitsTextElement(text)) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return std::nullopt;
        }
        header += static_cast<char>(Utf16Length(text));
    }
    return ToBase64(header) + kTextSeparator + Join(texts, "");
}

template <class Number>
void Decode(std::string_view key, std::string_view stored, std::vector<Number>& numbers) {
    const std::string block = FromBase64(stored);
    // One type byte and four per number leave a remainder of 1. This also catches invalid base64,
    // which decodes to nothing.
    if (block.size() % 4 != 1) return ReportCorrupt(key);
    if (!IsOfKind(key, block, kNumberCode<Number>)) return;
    for (std::size_t offset = 1; offset < block.size(); offset += 4) {
        numbers.push_back(std::bit_cast<Number>(WordAt(block, offset)));
    }
}

void Decode(std::string_view key, std::string_view stored, std::vector<bool>& flags) {
    const std::string block = FromBase64(stored);
    if (block.size() < kBoolHeaderSize) return ReportCorrupt(key);
    if (!IsOfKind(key, block, kBools)) return;
    const std::size_t count = WordAt(block, 1);
    // The count comes from the stored text, so it is held against the bytes present before the
    // loop indexes them: two flag bytes allow at most 16 flags.
    if (count > (block.size() - kBoolHeaderSize) * 8) return ReportCorrupt(key);
    for (std::size_t i = 0; i < count; ++i) flags.push_back(block[kBoolHeaderSize + i / 8] >> i % 8 & 1);
}

void Decode(std::string_view key, std::string_view stored, std::vector<std::string>& texts) {
    // The base64 alphabet has no "|", so the first one ends the header, and the texts may contain
    // more of them.
    const std::size_t separator = stored.find(kTextSeparator);
    const std::string header = separator == stored.npos ? "" : FromBase64(stored.substr(0, separator));
    if (header.empty()) return ReportCorrupt(key);
    if (!IsOfKind(key, header, kTexts)) return;

    const std::u32string characters = DecodeUtf8(stored.substr(separator + 1));
    // Collected apart, so that a mismatch found halfway leaves `texts` empty instead of partly
    // filled.
    std::vector<std::string> elements;
    std::size_t next = 0;
    for (unsigned char length : header.substr(1)) {
        const std::size_t start = next;
        int units = 0;
        while (units < length && next < characters.size()) units += Utf16Units(characters[next++]);
        // Differs when the characters run out, or when a length ends inside a two-unit character:
        // length 1 against such a character counts 2 units.
        if (units != length) return ReportCorrupt(key);
        elements.push_back(EncodeUtf8(characters.substr(start, next - start)));
    }
    // Characters that no length accounts for also make the value corrupt.
    if (next != characters.size()) return ReportCorrupt(key);
    texts = std::move(elements);
}

}  // namespace

bool FitsTextElement(std::string_view text) { return Utf16Length(text) <= kMaxTextLength; }

template <class Element>
bool Set(std::string_view key, const std::vector<Element>& elements) {
    const std::optional<std::string> encoded = Encode(key, elements);
    if (encoded) Stored::Write(key, *encoded);
    return encoded.has_value();
}

template <class Element>
std::vector<Element> Get(std::string_view key) {
    std::vector<Element> elements;
    if (Stored::Exists(key)) Decode(key, Stored::Read(key, ""), elements);
    return elements;
}

template <class Element>
std::vector<Element> Get(std::string_view key, const Element& fallback, int size) {
    return Stored::Exists(key) ? Get<Element>(key) : std::vector<Element>(size, fallback);
}

#define TARNHILL_STORED_ARRAY(Element)                                \
    template bool Set(std::string_view, const std::vector<Element>&); \
    template std::vector<Element> Get(std::string_view);              \
    template std::vector<Element> Get(std::string_view, const Element&, int);
// The templates are defined in this file, so other files can use just the element types listed
// here.
TARNHILL_STORED_ARRAY(int)
TARNHILL_STORED_ARRAY(float)
TARNHILL_STORED_ARRAY(bool)
TARNHILL_STORED_ARRAY(std::string)
#undef TARNHILL_STORED_ARRAY

}  // namespace tarnhill::StoredArray
