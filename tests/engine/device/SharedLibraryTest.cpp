/*
 * Opens sets of C functions bound by name from shared libraries, and checks the pointer returned
 * and the warnings logged. Each struct names one library and the functions wanted from it; a set
 * is complete or null. The fixture listens to the log to collect the warnings.
 */
#include <gtest/gtest.h>

#include <cstddef>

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

/// The C library's `strlen`.
using Length = std::size_t(const char*);

// The library is declared first because members are initialised in order and each function looks
// itself up in it.
struct Measures {
    SharedLibrary library{"libc.so.6", "Nothing can be measured"};
    SharedLibrary::Function<Length> length{library, "strlen"};
};

// The gap stands before a function that does exist, so a later success must not hide it.
struct Lacking {
    SharedLibrary library{"libc.so.6", "Nothing can be measured"};
    SharedLibrary::Function<Length> missing{library, "no_such_function_for_a_test"};
    SharedLibrary::Function<Length> length{library, "strlen"};
};

struct Absent {
    SharedLibrary library{"libabsent-for-a-test.so", "Nothing can be measured"};
    SharedLibrary::Function<Length> length{library, "strlen"};
};

TEST_F(SharedLibraries, BindTheirFunctionsOnce) {
    const Measures* measures = SharedLibrary::Open<Measures>();
    ASSERT_NE(measures, nullptr);
    EXPECT_EQ(measures->length("four"), 4u);
    // The same pointer again: the set is bound once for its type.
    EXPECT_EQ(SharedLibrary::Open<Measures>(), measures);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(SharedLibraries, AreNullWithoutTheFileOrAFunction) {
    EXPECT_EQ(SharedLibrary::Open<Absent>(), nullptr);
    EXPECT_EQ(SharedLibrary::Open<Lacking>(), nullptr) << "one missing function is enough";
    // The failure is remembered too, so this call adds no second warning.
    EXPECT_EQ(SharedLibrary::Open<Lacking>(), nullptr);

    // Once for each library, each beginning with what can't be done.
    ASSERT_EQ(warnings.size(), 2u);
    for (const std::string& warning : warnings) EXPECT_TRUE(warning.starts_with("Nothing can be measured: "));
    EXPECT_NE(warnings[1].find("no_such_function_for_a_test"), std::string::npos);
}

}  // namespace
}  // namespace tarnhill
