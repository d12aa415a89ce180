#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/device/SharedLibrary.h"

namespace tarnhill {
namespace {

class SharedLibraries : public testing::Test {
protected:
    SharedLibraries() {
        Log::OnMessage().Subscribe(&owner, [this](LogLevel level, const std::string& message) {
            if (level == LogLevel::Warning) warnings.push_back(message);
        });
    }

    const Object owner;
    std::vector<std::string> warnings;
};

TEST_F(SharedLibraries, BindTheirFunctions) {
    SharedLibrary library("libc.so.6", "Nothing can be measured");
    decltype(&std::strlen) length = nullptr;
    library.Bind(length, "strlen");
    ASSERT_TRUE(library.IsComplete());
    EXPECT_EQ(length("four"), 4u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SharedLibraries, AreIncompleteWithoutTheFileOrAFunction) {
    SharedLibrary absent("libabsent-for-a-test.so", "Nothing can be measured");
    decltype(&std::strlen) length = &std::strlen;
    absent.Bind(length, "strlen");
    EXPECT_FALSE(absent.IsComplete());
    EXPECT_EQ(length, nullptr);

    SharedLibrary lacking("libc.so.6", "Nothing can be measured");
    decltype(&std::strlen) missing = nullptr;
    lacking.Bind(missing, "no_such_function_for_a_test");
    lacking.Bind(length, "strlen");
    EXPECT_FALSE(lacking.IsComplete()) << "one missing function is enough";
    EXPECT_NE(length, nullptr);

    // Once for each library, each beginning with what can't be done.
    ASSERT_EQ(warnings.size(), 2u);
    for (const std::string& warning : warnings) EXPECT_TRUE(warning.starts_with("Nothing can be measured: "));
    EXPECT_NE(warnings[1].find("no_such_function_for_a_test"), std::string::npos);
}

}  // namespace
}  // namespace tarnhill
