/*
 * Checks that a key census logs the first read of each key at debug level, and nothing at a higher
 * one.
 */
#include <gmock/gmock.h>

#include "platform/storage/KeyCensus.h"

namespace platform {
namespace {

using testing::ElementsAre;

/// The debug lines written while it lives, at the level that it is given.
class DebugLines {
public:
    // The tap holds a pointer to this object, and the destructor clears the tap whoever set it, so
    // two of these must not live at once.
    explicit DebugLines(Log::Level level) {
        Log::SetLevel(level);
        Log::Tap([this](Log::Level, const std::string& line) { lines.push_back(line); });
    }
    ~DebugLines() {
        Log::Tap({});
        Log::SetLevel(before);
    }

    std::vector<std::string> lines;

private:
    // Runs before the constructor body changes the level. It asks from the most talkative level
    // up, and the first enabled one is the level in force: at Warning, Debug and Info are off and
    // Warning answers.
    Log::Level before = [] {
        for (const Log::Level level : {Log::Level::Debug, Log::Level::Info, Log::Level::Warning, Log::Level::Error}) {
            if (Log::IsEnabled(level)) return level;
        }
        return Log::Level::Off;
    }();
};

TEST(KeyCensus, NamesEachKeyOnceAndOnlyWhileDebugging) {
    {
        const DebugLines quiet(Log::Level::Info);
        const KeyCensus census("stored");
        census.Note("COIN");
        EXPECT_THAT(quiet.lines, testing::IsEmpty());
    }
    const DebugLines log(Log::Level::Debug);
    const KeyCensus census("stored");
    for (const std::string_view key : {"COIN", "PLAYER_STATE_3", "COIN", ""}) census.Note(key);
    EXPECT_THAT(log.lines,
                ElementsAre(R"(First read of the stored key "COIN")",
                            R"(First read of the stored key "PLAYER_STATE_3")", R"(First read of the stored key "")"));
}

}  // namespace
}  // namespace platform
