/*
 * Runs the game against a web server on the same machine and checks what it sends at the start and
 * on quitting, and what it makes of the replies, including the notice of a new version. The
 * requests travel in real time while the game's clock moves only with its frames, so the tests
 * wait in real time for the server and then run frames, or the mailbox, to let the replies take
 * effect. The last two tests use no server and call the update check and the level statistics
 * directly.
 */
#include <thread>

#include "core/app/Config.h"
#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/publisher/LevelStatistics.h"
#include "services/update/UpdateCheck.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestGame.h"
#include "support/Waiting.h"

using namespace game;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const std::string kRegister = "/api/register.php";
const std::string kLog = "/api/log_event.php";
const std::string kControl = "/android/apps/control-new.php";

class Publisher : public testing::Test {
protected:
    GameSetup Online(const Save& save = {}) const {
        return {.save = AtHome(save),
                .remote = {{"on_off_popup_update_version", "true"}},
                .settings = {.publisherUrl = server.Url()}};
    }

    std::vector<LoopbackHttpServer::Request> RequestsTo(const std::string& path) const {
        // Takes a copy of the list, so filtering it leaves the server's own record whole.
        auto requests = server.Requests();
        std::erase_if(requests, [&](const auto& request) { return request.path != path; });
        return requests;
    }

    /// Runs no frames, so that the replies find the game where it is.
    void AwaitReplies(std::size_t requests) const {
        WaitInRealTime([&] { return server.Requests().size() >= requests; });
        // The server counts a request on receiving it; the pause gives the reply time to travel
        // back.
        std::this_thread::sleep_for(200ms);
    }

    LoopbackHttpServer server;
};

}  // namespace

TEST_F(Publisher, GetsTheRegistrationTheLogAndTheQueryAndConfirmsOnlyWhatTheLogHeld) {
    server.Answer(kRegister, R"({"status":1})");
    server.Answer(kLog, R"({"status":1})");
    // Level 2 is the last one confirmed, so the log has to begin with level 3, whose statistics
    // are saved here. The quote and the ampersand in the feedback try the JSON escaping and the
    // form encoding.
    TestGame game{
        Online({{"LastLevelWinPostSuccess", 2}, {"NUM_PLAY3", 4}, {"WIN_RATE3", 0.5}, {"FEED_BACK", "a&\"b"}})};
    game.Frames(3);
    // The log has gone out but its reply is not handled yet. Confirming by the current level would
    // now jump to 8 and lose the levels between, so the expected 3 is the level that the log held.
    DataManager::CurrentLevel.Set(9);
    AwaitReplies(3);
    RunMailboxUntil(Host().mailbox, [] {
        return AnalyticsController::IsPostDataUserSucess() && AnalyticsController::LastLevelWinPostSuccess() != 2;
    });
    EXPECT_EQ(AnalyticsController::LastLevelWinPostSuccess(), 3);

    const platform::Device& device = Host().device;
    const std::string sender =
        R"("ID_User":")" + device.Id() + R"(","version":"2020102601","os":"android","date":"2027-03-01 10:00:00")";
    EXPECT_EQ(RequestsTo(kRegister).at(0).fields["content"],
              "{" + sender + R"(,"phone_name":")" + device.ModelName() + R"(","id_games":2})");
    EXPECT_EQ(RequestsTo(kLog).at(0).fields["content"],
              R"({"id_games":2,)" + sender +
                  R"(,"Data_Time_Play":[{"id_level":3,"is_win":0.5,"num_respawn":0,"num_played":4,"time":10.0,)"
                  R"("coin":100,"gem":5,"enegry":200,"feedback":"a&\"b"}]})");
    EXPECT_EQ(RequestsTo(kControl).at(0).target,
              kControl + "?code=61903&date_install=2027-03-01%2010%3A00%3A00&version=20201026&deviceID=" + device.Id() +
                  "&country=" + device.SystemLanguage() + "&id_partner=2&packageName=com.brasmoor.velkrane2");
}

TEST_F(Publisher, BadRepliesChangeNothingAndShowNothing) {
    // Answered with 200, this would announce a forced update. The first two rows spoil it by the
    // status and by two mebibytes of padding alone.
    const std::string good = R"({"status":1,"update":{"status":2,"version":99999999}})";
    const std::pair<std::string, int> replies[]{{good, 500},
                                                {good + std::string(2 << 20, ' '), 200},
                                                {"", 200},
                                                {"<html>", 200},
                                                {"[1]", 200},
                                                {R"({"status":"1","update":3})", 200},
                                                {R"({"status":0})", 200}};
    for (const auto& [body, status] : replies) {
        for (const std::string& path : {kRegister, kLog, kControl}) server.Answer(path, body, status);
        // The server's list grows over all rounds, so the three requests of this game are counted
        // from here.
        const std::size_t before = server.Requests().size();
        TestGame game{Online()};
        game.Until("MainHome");
        AwaitReplies(before + 3);
        game.Wait(1);
        // Cut short to keep the padded body out of a failure message.
        EXPECT_FALSE(AnalyticsController::IsPostDataUserSucess()) << body.substr(0, 40);
        EXPECT_EQ(AnalyticsController::LastLevelWinPostSuccess(), 0);
        EXPECT_THAT(game.Popups(), IsEmpty());
    }
}

TEST_F(Publisher, ThatRefusesOrNeverAnswersChangesNothingAndShowsNothing) {
    for (const std::string& path : {kRegister, kLog, kControl}) server.Stall(path);
    // The temporary server is gone by the end of this statement, so its address is one where
    // nobody listens.
    const std::string closed = LoopbackHttpServer{}.Url();
    for (const std::string& url : {closed, server.Url()}) {
        GameSetup setup = Online();
        setup.settings.publisherUrl = url;
        TestGame game{setup};
        game.Until("MainHome");
        // A refused connection fails at once, whereas a silent one takes the whole timeout, with
        // half a second added for the failure to arrive.
        std::this_thread::sleep_for(url == closed ? 200ms : platform::HttpLimits{}.timeout + 500ms);
        game.Wait(1);
        EXPECT_FALSE(AnalyticsController::IsPostDataUserSucess()) << url;
        EXPECT_EQ(AnalyticsController::LastLevelWinPostSuccess(), 0);
        EXPECT_THAT(game.Popups(), IsEmpty());
    }
}

TEST_F(Publisher, GetsAnotherLogOnQuittingWhichASilentServerDoesNotHoldUp) {
    server.Stall(kLog);
    // Held in an optional so that reset can destroy the game, which is the quit, at a moment that
    // can be timed.
    std::optional<TestGame> game{std::in_place, Online({{"posted_data_user", 1}})};
    game->Until("MainHome");
    const auto start = std::chrono::steady_clock::now();
    game.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // One log went out at the start and one on quitting. The player counts as registered already,
    // so no registration goes with them.
    WaitInRealTime([&] { return RequestsTo(kLog).size() == 2; });
    EXPECT_THAT(RequestsTo(kRegister), IsEmpty());
}

TEST_F(Publisher, AForcedNoticeOutlastsTheFirstSceneTheBackKeyAndAChangeOfScene) {
    server.Answer(
        kControl,
        R"({"update":{"status":2,"version":20201027,"title":"s_noti","description":"Time to update","url_store":"https://example.org/v2"}})");
    TestGame game{Online()};
    game.Frames(3);
    // The replies come in while the game is still in its first scene, so the notice has to be kept
    // until it can be shown.
    AwaitReplies(3);
    game.Until("UpdateNewVersionBox");
    // The title arrives as a text key and is translated, while the description is shown as it was
    // sent.
    EXPECT_TRUE(game.Shows("Notice") && game.Shows("Time to update"));
    EXPECT_THAT(game.Buttons(), ElementsAre("updateNowBtn"));
    game.Back();
    game.Tap("updateNowBtn");
    // Following the link does not satisfy a forced notice: the box stays after the press, as it
    // did after the back key.
    EXPECT_THAT(game.Popups(), ElementsAre("UpdateNewVersionBox"));
    EXPECT_THAT(Host().device.OpenedUrls(), ElementsAre("https://example.org/v2"));

    Context::FadeTo(Context::SceneName::HOME_SCENE);
    game.Wait(3);
    EXPECT_THAT(game.Popups(), ElementsAre("UpdateNewVersionBox"));
}

TEST(UpdateNotice, AnOptionalOneKeepsItsIntervalAndThePlayersWishUntilANewerVersion) {
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    UpdateStatus update{
        .status = 1, .offset_show = 86400, .url_store = "file:///etc/passwd", .version = Config::VersionCodeAll};
    // The version that is already running is no update.
    EXPECT_FALSE(UpdateCheck::SetUpdate(update));
    ++update.version;
    ASSERT_TRUE(UpdateCheck::SetUpdate(update));
    // The interval of 86400 seconds, one day, has only begun, so the same notice is held back.
    EXPECT_FALSE(UpdateCheck::SetUpdate(update));
    game.Until("UpdateNewVersionBox");
    game.Tap("dontShowAgainToggle");
    game.Tap("updateBtn");
    // The update button must not open a link to a local file.
    EXPECT_THAT(Host().device.OpenedUrls(), IsEmpty());

    // With 25 hours gone the interval no longer stands in the way, so the refusal comes from the
    // box the player ticked. A newer version lifts it.
    game.PassTime(25h);
    EXPECT_FALSE(UpdateCheck::SetUpdate(update));
    ++update.version;
    EXPECT_TRUE(UpdateCheck::SetUpdate(update));
}

TEST(LevelStatistics, CountTheEndsOfMissionLevelsOnly) {
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    DataManager::AddCoin(23, false);
    // The three rounds differ only in the mode, so whatever the last two add would show in the
    // numbers below.
    for (const GameMode mode : {GameMode::Mission, GameMode::Endless, GameMode::Rescue}) {
        GameController::Instance()->gameMode = mode;
        LevelStatistics::CountGiveUp(4);
        LevelStatistics::CountGiveUp(4);
        AnalyticsController::LogLevelComplete(4, false, 1);
        AnalyticsController::LogLevelComplete(4, true, 2);
    }
    const EventLevelData level = LevelStatistics::Read(4);
    EXPECT_FLOAT_EQ(level.is_win, 1 / 3.0f);
    EXPECT_EQ(level.num_played, 2);
    // The 1 and 2 passed in the mission round add up to 3; counting all the modes would give 9.
    EXPECT_EQ(level.num_respawn, 3);
    EXPECT_EQ(level.coin, DataManager::Coin());
}
