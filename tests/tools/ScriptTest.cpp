/*
 * Feeds script text to drive::RunScript on a bare game, and checks the JSON it answers with and
 * the failures it throws. Play gathers the answers to all commands in one string.
 */
#include <sstream>

#include "core/popups/ConfirmBox.h"
#include "drive/Script.h"
#include "support/BareGame.h"

using testing::HasSubstr;

namespace {

std::string Play(drive::Driver& game, const std::string& script) {
    std::istringstream commands(script);
    std::ostringstream answers;
    drive::RunScript(game, commands, answers);
    return answers.str();
}

}  // namespace

TEST(Script, AnswersInJsonLines) {
    BareGame game;
    game::ConfirmBox::Setup()->AddMessageYes("Title", "Message");
    EXPECT_THAT(Play(game, "until ConfirmBox\n\nstate"),
                testing::AllOf(HasSubstr(R"("scene":"MainHome","popups":["ConfirmBox"])"), HasSubstr(R"("Message")"),
                               HasSubstr(R"("buttons":["yesBtn"])")));
    // 120 frames are the two seconds of the wait. The leading line break keeps the match off the
    // first line of the answers.
    EXPECT_THAT(Play(game, "tap yesBtn\nstats\nwait 2\nstats"), HasSubstr("\n{\"frames\":120,"));
}

TEST(Script, AFailureNamesItsLine) {
    for (const char* command :
         {"dance", "wait soon", "wait -1", "tap-at 1", "tap nothing", "until Nowhere", "back up"}) {
        BareGame game;
        EXPECT_THAT([&] { Play(game, std::string{"wait 0\n"} + command); },
                    testing::ThrowsMessage<drive::Failure>(testing::StartsWith(std::string{"line 2: "} + command)));
    }
}
