#pragma once

#include "engine/core/signal.h"

#include <exception>
#include <fmt/format.h>
#include <iterator>
#include <string>
#include <string_view>

namespace Velkaro::Engine {

enum class LogLevel { Message, Warning, Error, Exception };

namespace Log {

void Write(LogLevel level, std::string_view text);
void Exception(const std::exception& error);

/// Formats a line in room of its own on the stack, which only a long line outgrows, and writes it.
template <class... Args>
void WriteFormatted(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
    fmt::memory_buffer line;
    fmt::format_to(std::back_inserter(line), format, std::forward<Args>(args)...);
    Write(level, std::string_view(line.data(), line.size()));
}

template <class... Args>
void Message(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Message, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Error, format, std::forward<Args>(args)...);
}

/// Hears every line that the calling thread writes, at once.
Signal<LogLevel, std::string_view>& Written();
/// For a listener of `Written` that reports the line: the stack it comes from, which for an exception of ours is
/// where it was thrown.
std::string WrittenStack();

/// Lines from this level up are printed to standard error. The default is `Warning`.
void SetConsoleLevel(LogLevel lowest);
void SilenceConsole();

/// Logs the exception that is being handled.
void CurrentException();

} // namespace Log

/// The boundary between engine and game code: an exception from `work` is logged, and the caller goes on.
template <class Work>
void Guarded(Work&& work) {
    try {
        work();
    } catch (...) {
        Log::CurrentException();
    }
}

} // namespace Velkaro::Engine
