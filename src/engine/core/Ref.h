#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace tarnhill {

class Object;

/// Tells whether an `Object` still exists. Main thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : token(other.token) {
        if (token) ++token->holders;
    }
    Lifetime& operator=(Lifetime other) {
        std::swap(token, other.token);
        return *this;
    }
    ~Lifetime();

    bool IsAlive() const { return token && token->alive; }

private:
    friend class Object;
    struct Token {
        int holders = 1;
        bool alive = true;
    };
    Token* token = nullptr;
};

/// Anything that a `Ref` can point at or that can own a subscription.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Lifetime& GetLifetime() const { return lifetime; }

protected:
    /// Makes every reference read as absent, ahead of the destructor.
    void Expire() { lifetime.token->alive = false; }

private:
    Lifetime lifetime;
};

[[noreturn]] void ThrowAbsentObject();

/// A weak pointer that reads as null once its target is destroyed. Use it for whatever is kept across frames.
/// Following an absent reference throws; the engine logs that as an error and abandons the current hook.
/// `T` may be incomplete wherever the reference isn't assigned.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object) {
        if (object) lifetime = object->GetLifetime();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime.IsAlive()) ThrowAbsentObject();
        return *target;
    }

private:
    T* target = nullptr;
    Lifetime lifetime;
};

}  // namespace tarnhill
