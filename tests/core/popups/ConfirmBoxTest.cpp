/*
 * Checks in the full game, over the home scene, that a second message replaces the first along
 * with its action, so '1' is not recorded.
 */
#include "core/popups/ConfirmBox.h"
#include "support/TestGame.h"

using namespace game;
using testing::ElementsAre;

TEST(ConfirmBox, RunsOnlyTheLatestMessagesAction) {
    TestGame game{{.save = kAtHome}};
    game.Until("MainHome");
    std::string answers;
    // Both actions are bound to this object, which therefore has to live until the button is
    // tapped.
    const Referable asker{};
    const auto say = [&](char answer) { return Action{&asker, [&answers, answer] { answers += answer; }}; };

    ConfirmBox::Setup()->AddMessageYes("Notice", "First", say('1'));
    ConfirmBox::Setup()->AddMessageYesNo("Notice", "Second", say('y'), say('n'));
    game.Until("ConfirmBox");
    EXPECT_THAT(game.Buttons(), testing::UnorderedElementsAre("yesBtn", "noBtn"));
    EXPECT_TRUE(game.Shows("Second"));

    game.Tap("yesBtn");
    EXPECT_EQ(answers, "y");
    EXPECT_THAT(game.Popups(), ElementsAre());
}
