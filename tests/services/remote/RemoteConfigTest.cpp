/*
 * Starts the game on chosen remote values and checks what the typed readers, the start-up code and
 * the JSON tables make of them. Values come in through the setup's `remote` map, through a
 * remote.json in a folder that several runs share, or from a loopback server. Each BareGame is one
 * run and ends with its scope, so only a folder declared outside the loop carries anything over to
 * the next run.
 */
#include "core/app/GameController.h"
#include "gameplay/display/DataRewardEnless.h"
#include "platform/Platform.h"
#include "services/remote/Remote.h"
#include "support/BareGame.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/Waiting.h"

using namespace game;
using namespace std::chrono_literals;

namespace {

constexpr Remote<int> kBannerCap{"CAPING_BANER_CLICK", 10};

// Any status but Pending ends the wait, so the caller has to check the outcome by the values it
// reads.
void AwaitFetch() {
    RunMailboxUntil(Host().mailbox,
                    [] { return Host().remoteConfig.LastFetchStatus() != platform::FetchStatus::Pending; });
}

}  // namespace

// The numeric default of -1 marks the cells where conversion failed: "5.0" is no int but is a
// float, and 3000000000 is above the int limit of 2147483647. A comma is dropped rather than read
// as a decimal point, so "2,5" gives 25. The flag's default is true, so the two false cells show
// texts that were really read as false.
TEST(RemoteConfig, ATextThatDoesNotConvertGivesTheDefault) {
    struct Case {
        const char* text;
        int whole;
        float real;
        bool flag;
    };
    for (const auto& [text, whole, real, flag] : {
             Case{" +7 ", 7, 7, true},
             {"5.0", -1, 5, true},
             {"2,5", -1, 25, true},
             {"3000000000", -1, 3e9f, true},
             {"nan", -1, -1, true},
             {"OFF", -1, -1, false},
             {"", -1, -1, false},
         }) {
        const BareGame game{{.remote = {{"key", text}}}};
        EXPECT_EQ((Remote<int>{"key", -1}()), whole) << text;
        EXPECT_EQ((Remote<float>{"key", -1}()), real) << text;
        EXPECT_EQ((Remote<bool>{"key", true}()), flag) << text;
    }
}

// A stored 0 is a valid int, yet a divisor replaces it with its default of 2. The list with "x" in
// the middle gives no list at all rather than the parts that can be read.
TEST(RemoteConfig, ADivisorOfZeroOrABrokenListGivesTheDefault) {
    const BareGame game{{.remote = {{"zero", "0"}, {"broken", "1.x.3"}}}};
    EXPECT_EQ((RemoteDivisor<int>{"zero", 2}()), 2);
    EXPECT_EQ((RemoteList{"broken", "7"}()), std::nullopt);
    EXPECT_EQ((Remote<int>{"delay_show_initi_ads", 1}()), 90) << "the installed default wins over the caller's";
}

// Start-up reads before this run's fetch has landed. Run 1 has nothing stored, so it starts on 10
// and later reads 3; run 2 starts on that 3 and later reads 4; run 3 gets a cut-off file and stays
// on 4 both times. The value may be a JSON string or a number.
TEST(RemoteConfig, StartUpSeesTheLastRunsValuesAndLaterReadsThisRuns) {
    struct Run {
        const char* file;
        int atStartUp, later;
    };
    const TempFolder folder;
    for (const auto& [file, atStartUp, later] : {Run{R"({"CAPING_BANER_CLICK": "3"})", 10, 3},
                                                 {R"({"CAPING_BANER_CLICK": 4})", 3, 4},
                                                 {R"({"CAPING_)", 4, 4}}) {
        folder.Write("remote.json", file);
        const BareGame game{{.folder = &folder}};
        EXPECT_EQ(GameController::Instance()->capingBaner, atStartUp) << file;
        EXPECT_EQ(kBannerCap(), later) << file;
    }
}

// A fraction is cut off, so level 7.9 is found as 7. The other records fail as a whole: 6.7e38 and
// 1e39 are beyond the largest float, about 3.4e38, 3000000000 is beyond an int, and
// 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were merely cast. A row that is
// a bare 7 is no record either.
TEST(RemoteConfig, ANumberThatARecordCannotHoldSpoilsTheRecord) {
    // Declared before the game so that it also catches what start-up logs and outlives the game.
    const LogCapture log;
    const BareGame game{{.remote = {
                             {"fraction", R"({"dataLevelConfig": [{"level": 7.9, "num_max_player_die": 2}]})"},
                             {"real", R"({"dataLevelConfig": [{"level": 7, "num_max_player_die": 6.7e38}]})"},
                             {"wide", R"({"dataLevelConfig": [{"level": 3000000000}]})"},
                             {"unsigned", R"({"dataLevelConfig": [{"level": 18446744073709551615}]})"},
                             {"float", R"({"dataLevelConfig": [{"level": 7, "damage_coefficient": 1e39}]})"},
                             {"row", R"({"dataLevelConfig": [7]})"},
                             {"tiers", R"({"data": [{"requirePass": 1, "numReward": 6.6e38}]})"},
                         }}};
    EXPECT_EQ(RemoteConfigController::GetJsonConfig<DataLevelConfig>("fraction")->GetDataConfig(7)->num_max_player_die,
              2);
    for (const char* key : {"real", "wide", "unsigned", "float", "row"}) {
        EXPECT_FALSE(RemoteConfigController::GetJsonConfig<DataLevelConfig>(key)) << key;
    }
    EXPECT_FALSE(RemoteConfigController::GetJsonConfig<DataRewardEnless>("tiers"));
    EXPECT_THAT(log.Lines(), testing::Each(testing::StartsWith("GetJsonConfig Data")));
    // Five failing keys and "tiers" make six; "fraction" must not log anything.
    EXPECT_EQ(log.Lines().size(), 6u);
}

// Hours count from the first run. At 5 h the answer of 0 h still holds, so the server's 2 is not
// seen; at 7 h it is asked again and gives 3. At 14 h, seven hours after that fetch, the answer is
// not JSON and the 3 stays.
TEST(RemoteConfig, TheServerIsAskedAgainOnlyAfterSixHours) {
    struct Run {
        std::chrono::hours time;
        const char* answer;
        int expected;
    };
    LoopbackHttpServer server;
    const TempFolder folder;
    for (const auto& [time, answer, expected] : {Run{0h, R"({"CAPING_BANER_CLICK": "1"})", 1},
                                                 {5h, R"({"CAPING_BANER_CLICK": "2"})", 1},
                                                 {7h, R"({"CAPING_BANER_CLICK": "3"})", 3},
                                                 {14h, "<html>", 3}}) {
        server.Answer("/config", answer);
        const platform::SimulatedStart start{.now = platform::SimulatedStart{}.now + time};
        // The shared folder keeps the fetched values between runs, and `remote` stays empty so
        // that no planted cache overwrites them.
        const BareGame game{
            {.settings = {.remoteConfigUrl = server.Url("/config"), .simulated = start}, .folder = &folder}};
        AwaitFetch();
        EXPECT_EQ(kBannerCap(), expected) << time.count() << " h";
    }
}

TEST(RemoteConfig, ABrokenDifficultyTableIsLoggedAndLeftOut) {
    const auto rowOfLevel7 = [](const char* json) {
        const BareGame game{{.remote = {{"data_level_config_2", json}}}};
        return RemoteConfigController::Instance()->dataLevel.GetDataConfig(7);
    };
    const LogCapture log;
    EXPECT_EQ(rowOfLevel7(R"({"dataLevelConfig": [{"level": 7, "damage_coefficient": 2}]})")->damage_coefficient, 2);
    // A quoted "7" is refused as a number inside a table, although a single remote value may be
    // quoted. The list below has one matcher, so the sound table before this one must have logged
    // nothing.
    EXPECT_FALSE(rowOfLevel7(R"({"dataLevelConfig": [{"level": "7"}]})"));
    EXPECT_THAT(log.Lines(),
                testing::ElementsAre(testing::StartsWith("GetJsonConfig DataLevelConfig , key data_level")));
}
