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

/// The frame of the thrower's caller, which only a stack taken inside the thrower holds in this form.
std::string CallerOfSink() {
    return Strings::Split(stackInside, "\n").at(1);
}

TEST(Error, CarriesTheStackOfWhereItWasThrownToWhoeverCatchesOrLogsIt) {
    std::string caught, catcher;
    try {
        Sink();
    } catch (const std::exception& error) {
        caught = StackTraceOf(error);
        catcher = CallStack();
    }
    EXPECT_THAT(caught, testing::HasSubstr(CallerOfSink()));
    EXPECT_THAT(catcher, testing::Not(testing::HasSubstr(CallerOfSink())));

    std::string heard;
    const Object ear;
    Log::Written().Add({&ear, [&](LogLevel level, std::string_view) {
                            if (level == LogLevel::Exception)
                                heard = Log::WrittenStack();
                        }});
    Log::SilenceConsole();
    Guarded([] { Sink(); });
    EXPECT_THAT(heard, testing::HasSubstr(CallerOfSink()));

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
        EXPECT_THAT(StackTraceOf(error), testing::HasSubstr(CallerOfSink()));
    }
}

} // namespace
} // namespace Velkaro
