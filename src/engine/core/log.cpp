/*
 * Sends a line to standard error, if its level is high enough, and then to the calling thread's
 * listeners. `Exception` keeps its exception in a thread-local pointer while the line goes out,
 * which is how `Print` and `WrittenStack` find the place of the throw. The console level is shared
 * by all threads.
 */
#include "engine/core/log.h"

#include "engine/core/error.h"
#include "engine/core/log_switch.h"

#include <atomic>
#include <cstdio>
#include <limits>
#include <utility>

namespace Velkaro::Engine::Log {

namespace {

std::atomic<int> lowestPrinted = static_cast<int>(LogLevel::Warning);

/// The exception whose line is being written.
thread_local const std::exception* writtenException = nullptr;

void Print(LogLevel level, std::string_view text, const std::exception* thrown = nullptr) {
    // Indexed by the level, so in the order of `LogLevel`.
    static constexpr const char* prefixes[] = {"", "warning: ", "error: ", "exception: "};
    // A view need not end in a zero, so its length goes along.
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
    if (const auto* ours = dynamic_cast<const Engine::Error*>(thrown))
        std::fprintf(stderr, "thrown at:\n%s", ours->ThrownAt().ToText().c_str());
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    if (!enabled)
        return;
    if (static_cast<int>(level) >= lowestPrinted)
        Print(level, text, level == LogLevel::Exception ? writtenException : nullptr);
    Written().ForEach([&](const auto& listener) {
        try {
            listener(level, text);
        } catch (const std::exception& error) {
            // Logging it would call the same listener again.
            Print(LogLevel::Exception, error.what());
        }
    });
}

void Exception(const std::exception& error) {
    // A listener may log another exception meanwhile; the outer one is put back for the listeners
    // after it.
    const std::exception* outer = std::exchange(writtenException, &error);
    Write(LogLevel::Exception, error.what());
    writtenException = outer;
}

void CurrentException() {
    try {
        // Rethrowing reveals the type, but only inside a handler: with no exception being handled
        // it ends the program.
        throw;
    } catch (const std::exception& error) {
        Exception(error);
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception");
    }
}

Signal<LogLevel, std::string_view>& Written() {
    thread_local Signal<LogLevel, std::string_view> written;
    return written;
}

std::string WrittenStack() {
    return writtenException ? StackTraceOf(*writtenException) : CallStack();
}

void SetConsoleLevel(LogLevel lowest) {
    lowestPrinted = static_cast<int>(lowest);
}

void SilenceConsole() {
    // No level reaches this.
    lowestPrinted = std::numeric_limits<int>::max();
}

} // namespace Velkaro::Engine::Log
