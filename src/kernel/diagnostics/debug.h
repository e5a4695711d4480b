#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"

#include <vector>

namespace Velkaro::Core::Debug {

// Logging that can be switched off in one place, and is: what matters in the field goes to the engine's `Log`.

inline constexpr bool IsLoggingOn = false;

inline void InternalLog(LogLevel level, std::string_view message) {
    if constexpr (IsLoggingOn)
        Engine::Log::Write(level, message);
}

inline void Log(std::string_view message, const Object* /*sender*/ = nullptr) {
    InternalLog(LogLevel::Message, message);
}
inline void LogWarning(std::string_view message, const Object* /*sender*/ = nullptr) {
    InternalLog(LogLevel::Warning, message);
}
inline void LogError(std::string_view message, const Object* /*sender*/ = nullptr) {
    InternalLog(LogLevel::Error, message);
}
inline void LogException(const std::exception& error, const Object* /*sender*/ = nullptr) {
    InternalLog(LogLevel::Exception, error.what());
}

template <class... Args>
void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    Log(fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
}

// These would show in a scene editor only, and the app never runs in one.
inline void Assert(std::string_view /*message*/, const Object* /*sender*/ = nullptr) {}
inline void AssertFormat(std::string_view /*message*/, const Object* /*sender*/ = nullptr) {}
inline void Break() {}
inline void DrawLine(const Vec3& /*from*/, const Vec3& /*to*/, const Color& = {}, float /*distance*/ = 0) {}
inline void DrawRay(const Vec3& /*from*/, const Vec3& /*direction*/, const Color& = {}, float /*distance*/ = 0) {}

bool IsDebugBuild();
/// These switch the engine's own log, and so every message of the app.
void DisableLogs();
void EnableLogs();

/// Cuts a text into pieces of `length` characters, for a log that limits its lines.
std::vector<std::string> Chop(std::string_view value, int length);

} // namespace Velkaro::Core::Debug
