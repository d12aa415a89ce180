#pragma once

#include <gtest/gtest.h>

#include "playtest/Session.h"

namespace tarnhill {

/// A `Session` as a test fixture; the test calls `Launch` or `Boot`. A logged error fails the test unless it is
/// taken with `TakeErrors`.
class GameTest : public testing::Test, public Session {
protected:
    ~GameTest() override {
        Quit();
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "logged error: " << error;
    }
};

}  // namespace tarnhill
