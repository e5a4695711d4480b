#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/text/strings.h"

#include <gmock/gmock.h>

namespace Velkaro {
namespace {

/// The stack inside the thrower, just before it throws.
std::string stackInside;

[[gnu::noinline]] void Sink() {
    stackInside = CallStack();
    throw Error("sunk");
}

/// How many of their outermost frames two stacks share. A stack taken inside the thrower shares one more with the
/// thrower's own than with the catcher's: the frame of the call to the thrower.
std::size_t SharedOutermostFrames(const std::string& a, const std::string& b) {
    const std::vector<std::string> first = Strings::Split(a, "\n"), second = Strings::Split(b, "\n");
    std::size_t shared = 0;
    while (shared < std::min(first.size(), second.size()) &&
           first[first.size() - 1 - shared] == second[second.size() - 1 - shared])
        ++shared;
    return shared;
}

TEST(Error, CarriesTheStackOfWhereItWasThrownToWhoeverCatchesOrLogsIt) {
    std::string caught, catcher;
    try {
        Sink();
    } catch (const std::exception& error) {
        caught = StackTraceOf(error);
        catcher = CallStack();
    }
    EXPECT_GT(SharedOutermostFrames(caught, stackInside), SharedOutermostFrames(catcher, stackInside));

    std::string heard;
    const Object ear;
    Log::Written().Add({&ear, [&](LogLevel level, std::string_view) {
                            if (level == LogLevel::Exception)
                                heard = Log::WrittenStack();
                        }});
    Log::SilenceConsole();
    Guarded([] { Sink(); });
    EXPECT_GT(SharedOutermostFrames(heard, stackInside), SharedOutermostFrames(catcher, stackInside));

    // One that tells of another keeps the other's place.
    try {
        try {
            Sink();
        } catch (const std::exception& cause) {
            Error wrapper("while sailing: {}", cause.what());
            wrapper.KeepPlaceOf(cause);
            throw wrapper;
        }
    } catch (const std::exception& error) {
        EXPECT_GT(SharedOutermostFrames(StackTraceOf(error), stackInside), SharedOutermostFrames(catcher, stackInside));
    }
}

} // namespace
} // namespace Velkaro
