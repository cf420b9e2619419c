/*
 * Checks what starting the game does to the install time, the last open time and the reminders. At
 * combines saved values with a simulated clock, constructing the BareGame runs the start, and the
 * results are read from DataManager or from the game's folder.
 */
#include <nlohmann/json.hpp>

#include "core/data/DataManager.h"
#include "support/BareGame.h"

using namespace game;
using namespace std::chrono;

namespace {

// The text has to be a valid date, because the parsed result is dereferenced unchecked.
GameSetup At(const char* now, Save save) {
    return {.save = std::move(save),
            .settings = {.simulated = {{platform::UtcTime{ParseDate(now)->time_since_epoch()}}}}};
}

std::string DayOf(DateTime date) { return FormatDate(date).substr(0, 10); }

}  // namespace

TEST(StartUp, TheInstallTimeIsTheFirstStartOfEachNewerVersion) {
    using Case = std::pair<int, const char*>;
    // A remembered version below 20201026 sets the install time to now. An equal one leaves it
    // alone, and as nothing is saved it reads as 1970.
    for (const auto& [version, installed] :
         {Case{0, "2027-06-01"}, {20201025, "2027-06-01"}, {20201026, "1970-01-01"}}) {
        const BareGame game{At("2027-06-01 10:00:00", {{"Remember_Current_Version", version}})};
        EXPECT_EQ(DayOf(DataManager::TimeInstallGame()), installed) << version;
        EXPECT_EQ(DataManager::RememberCurrentVersion(), 20201026);
    }
}

TEST(StartUp, TheLastOpenTimeMovesOnlyToALaterDayOfTheYear) {
    struct Case {
        int isFirstRun;
        const char *now, *expected;
    };
    // Days are compared by their number in the year: 30 December 2027 is day 364 and the 31st is
    // 365, but 1 January 2028 is day 1 and moves nothing. A first run moves nothing either.
    for (const auto& [isFirstRun, now, expected] : {Case{0, "2027-12-31 10:00:00", "2027-12-31"},
                                                    {1, "2027-12-31 10:00:00", "2027-12-30"},
                                                    {0, "2028-01-01 10:00:00", "2027-12-30"}}) {
        const std::string last = SerializeDate(*ParseDate("2027-12-30 09:00:00"));
        const BareGame game{At(now, {{"frist_time_play_game", isFirstRun}, {"LAST_TIME_OPEN_GAME", last}})};
        EXPECT_EQ(DayOf(DataManager::LastTimeOpenGame()), expected) << now;
        EXPECT_FALSE(DataManager::FirstTimePlayGame());
    }
}

TEST(StartUp, SchedulesThreeReminders) {
    GameSetup setup = At("2027-03-01 13:00:00", {});
    setup.remote = {{"config_push_noti_offline", "0.5"}};
    const BareGame game{setup};

    std::vector<milliseconds> delays;
    for (const auto& reminder : nlohmann::json::parse(game.Folder().Read("reminders.json"))) {
        // Rounding to minutes hides the moments that pass between the start and the scheduling.
        delays.push_back(round<minutes>(milliseconds{reminder.at("delay_ms").get<long>()}));
        // An open brace would be an unfilled placeholder, an underscore a bare text key.
        EXPECT_THAT(reminder.at("text").get<std::string>(), testing::Not(testing::ContainsRegex("[{_]")));
    }
    EXPECT_THAT(delays, testing::ElementsAre(23h, 7h + 30min, 30min));
}
