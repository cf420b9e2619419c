#pragma once

#include <functional>
#include <string>

#include <fmt/core.h>

/// The log, on standard error. Any thread may write to it.
namespace platform::Log {

enum class Level { Debug, Info, Warning, Error, Off };

void SetLevel(Level level);
bool IsEnabled(Level level);
void Write(Level level, const std::string& line);

/// Sends the lines to `listener` as well; an empty one ends that.
void Tap(std::function<void(Level, const std::string&)> listener);

template <class... Args>
void Print(Level level, fmt::format_string<Args...> format, Args&&... args) {
    if (IsEnabled(level)) Write(level, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Print(Level::Debug, format, std::forward<Args>(args)...);
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Print(Level::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Print(Level::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Print(Level::Error, format, std::forward<Args>(args)...);
}

}  // namespace platform::Log
