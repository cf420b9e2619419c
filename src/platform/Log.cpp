/*
 * Sends lines to standard error through spdlog and to an optional listener, both under one mutex.
 * The threshold is a separate atomic, so Print can drop a line without formatting it or taking the
 * lock.
 */
#include "platform/Log.h"

#include <atomic>
#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace platform::Log {
namespace {

struct Output {
    Output() {
        // spdlog starts at info and would drop debug lines; this leaves the choice to the
        // threshold.
        logger.set_level(spdlog::level::debug);
        logger.set_pattern("%T.%e %^%l%$: %v");
    }

    std::mutex mutex;
    spdlog::logger logger{"velkrane2", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::function<void(Level, const std::string&)> listener;
};

// Never destroyed: a thread that quitting did not wait for may still log.
Output& TheOutput() {
    static auto* const output = new Output;
    return *output;
}

std::atomic<Level> threshold = Level::Info;

}  // namespace

void SetLevel(Level level) { threshold = level; }

bool IsEnabled(Level level) { return level >= threshold; }

void Write(Level level, const std::string& line) {
    // Indexed by Level, so the order must match that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err, spdlog::level::off};
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t{line});
    // The listener runs with the mutex held, so it must not log or call Tap itself.
    if (output.listener) output.listener(level, line);
}

void Tap(std::function<void(Level, const std::string&)> listener) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    output.listener = std::move(listener);
}

}  // namespace platform::Log
