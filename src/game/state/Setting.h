#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace tarnhill {

/// Whether a write also saves the store, or leaves that to the next save.
enum class Flush { AtOnce, Later };

/// The value forms of the preference store. A flag is 1 or 0 and true only when 1. An enumeration is stored by name
/// when it has names, else by number; a stored name or number of no member reads as the fallback.
namespace Stored {

int Read(std::string_view key, int fallback);
float Read(std::string_view key, float fallback);
bool Read(std::string_view key, bool fallback);
std::string Read(std::string_view key, const char* fallback);
void Write(std::string_view key, int value);
void Write(std::string_view key, float value);
void Write(std::string_view key, bool value);
void Write(std::string_view key, const std::string& value);
void Write(std::string_view key, const char* value) = delete;
bool Exists(std::string_view key);
void Save();

template <class Enum>
requires std::is_enum_v<Enum> Enum Read(std::string_view key, Enum fallback) {
    if constexpr (NamedEnum<Enum>) {
        return ParseEnum<Enum>(Read(key, "")).value_or(fallback);
    } else {
        static_assert(NumberedEnum<Enum>, "an enumeration stored by number declares LastOf");
        return EnumFromNumber<Enum>(Read(key, static_cast<int>(fallback))).value_or(fallback);
    }
}

template <class Enum>
requires std::is_enum_v<Enum>
void Write(std::string_view key, Enum value) {
    if constexpr (NamedEnum<Enum>) {
        Write(key, NameOf(value));
    } else {
        Write(key, static_cast<int>(value));
    }
}

}  // namespace Stored

/// Lets a class with `Get` and `Set` be used like a variable of type `T`.
template <class Self, class T>
class VariableLike {
public:
    using Value = T;

    operator T() const { return **this; }
    T operator*() const { return static_cast<const Self&>(*this).Get(); }
    void operator=(const T& value) const { static_cast<const Self&>(*this).Set(value); }
    void operator+=(const T& amount) const {
        if constexpr (std::is_same_v<T, int>) {
            *this = AddSaturated(**this, amount);
        } else {
            *this = **this + amount;
        }
    }
    void operator-=(const T& amount) const {
        if constexpr (std::is_same_v<T, int>) {
            *this = SaturatedInt(static_cast<long long>(**this) - amount);
        } else {
            *this = **this - amount;
        }
    }
    void operator++() const { *this += 1; }
    void operator--() const { *this -= 1; }
    bool operator==(std::string_view text) const requires std::is_same_v<T, std::string> { return **this == text; }
};

/// One key of the preference store with its default. Nothing is cached.
template <class T, class Key = const char*>
class Setting : public VariableLike<Setting<T, Key>, T> {
public:
    using Default = std::conditional_t<std::is_same_v<T, std::string>, const char*, T>;
    using VariableLike<Setting, T>::operator=;

    constexpr Setting(Key storeKey, Default whenMissing, Flush when = Flush::AtOnce)
        : key(std::move(storeKey)), fallback(whenMissing), flush(when) {}

    T Get() const { return Stored::Read(key, fallback); }
    void Set(const T& value) const {
        Stored::Write(key, value);
        if (flush == Flush::AtOnce) Stored::Save();
    }
    bool Exists() const { return Stored::Exists(key); }

private:
    Key key;
    Default fallback;
    Flush flush;
};

/// A setting whose key is put together at run time.
template <class T>
using KeyedSetting = Setting<T, std::string>;

/// A setting whose reads or writes do more than touch one key.
template <class T>
class ComputedSetting : public VariableLike<ComputedSetting<T>, T> {
public:
    using VariableLike<ComputedSetting, T>::operator=;

    constexpr ComputedSetting(T (*getter)(), void (*setter)(const T&)) : read(getter), write(setter) {}

    T Get() const { return read(); }
    void Set(const T& value) const { write(value); }

private:
    T (*read)();
    void (*write)(const T&);
};

/// Stores a negative value as 0.
class NonNegativeSetting : public VariableLike<NonNegativeSetting, int> {
public:
    using VariableLike::operator=;

    constexpr NonNegativeSetting(const char* key, int whenMissing) : stored(key, whenMissing) {}

    int Get() const { return stored.Get(); }
    void Set(int value) const { stored.Set(value < 0 ? 0 : value); }

private:
    Setting<int> stored;
};

/// A penalty, which reads doubled while the car is in a double-fine zone.
class FineSetting : public VariableLike<FineSetting, int> {
public:
    using VariableLike::operator=;

    constexpr FineSetting(const char* key, int whenMissing) : stored(key, whenMissing) {}

    int Get() const;
    int Undoubled() const { return stored.Get(); }
    void Set(int value) const { stored.Set(value); }

private:
    Setting<int> stored;
};

/// A web address whose default is the service setting of the same name.
class AddressSetting : public VariableLike<AddressSetting, std::string> {
public:
    using VariableLike::operator=;

    constexpr explicit AddressSetting(const char* storeKey) : key(storeKey) {}

    std::string Get() const;
    void Set(const std::string& address) const;

private:
    const char* key;
};

/// A stored array of `int` or `bool` that starts as `size` zeros. A corrupt one reads as empty, and every read decodes
/// it: read it once, and check indexes against its length.
template <class Element>
class ArraySetting : public VariableLike<ArraySetting<Element>, std::vector<Element>> {
public:
    using VariableLike<ArraySetting, std::vector<Element>>::operator=;

    constexpr ArraySetting(const char* storeKey, int initialSize) : key(storeKey), size(initialSize) {}

    std::vector<Element> Get() const;
    void Set(const std::vector<Element>& elements) const;

private:
    const char* key;
    int size;
};

}  // namespace tarnhill
