#include "engine/core/log.h"

#include "engine/core/log_switch.h"

#include <atomic>
#include <cstdio>
#include <limits>

namespace Velkaro::Engine::Log {

namespace {

std::atomic<int> lowestPrinted = static_cast<int>(LogLevel::Warning);

void Print(LogLevel level, std::string_view text) {
    static constexpr const char* prefixes[] = {"", "warning: ", "error: ", "exception: "};
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    if (!enabled)
        return;
    if (static_cast<int>(level) >= lowestPrinted)
        Print(level, text);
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
    Write(LogLevel::Exception, error.what());
}

void CurrentException() {
    try {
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

void SetConsoleLevel(LogLevel lowest) {
    lowestPrinted = static_cast<int>(lowest);
}

void SilenceConsole() {
    lowestPrinted = std::numeric_limits<int>::max();
}

} // namespace Velkaro::Engine::Log
