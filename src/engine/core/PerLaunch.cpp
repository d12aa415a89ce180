#include "engine/core/PerLaunch.h"

#include <deque>

namespace tarnhill {
namespace {

std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> resets;
    return resets;
}

}  // namespace

void detail::AddLaunchReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetLaunchState() {
    // By index: a destructor may be the first user of another value.
    for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace tarnhill
