#pragma once

#include <functional>
#include <memory>

namespace tarnhill {

/// Puts every `PerLaunch` value back to its initial state. The engine calls it when it starts and stops.
void ResetLaunchState();

namespace detail {
void AddLaunchReset(std::function<void()> reset);
}

/// Process-wide state that starts afresh with every launch, so that a test can relaunch the game in-process.
/// Every mutable static is one of these or a `Ref`, which clears itself:
///
///     static inline PerLaunch<bool> gameOver{false};
///     static inline PerLaunch<std::vector<Car>> cars;   // cars->push_back(...), for (auto& car : *cars)
template <class T>
class PerLaunch {
public:
    PerLaunch() : value() {
        detail::AddLaunchReset([this] {
            std::destroy_at(&value);
            std::construct_at(&value);
        });
    }
    explicit PerLaunch(T initial) : value(initial) {
        detail::AddLaunchReset([this, initial] { value = initial; });
    }
    PerLaunch(const PerLaunch&) = delete;

    PerLaunch& operator=(const PerLaunch& other) { return *this = other.value; }
    PerLaunch& operator=(T other) {
        value = std::move(other);
        return *this;
    }
    operator T&() { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value;
};

}  // namespace tarnhill
