/*
 * Checks how popups stack, answer the back key, close, and reopen. OpenAnother makes separate
 * boxes for the stacking tests, whereas ConfirmBox::Setup hands out a box that is used again,
 * which is why leftovers of an earlier message or an unfinished closing matter in the later tests.
 */
#include "core/popups/BaseScenes.h"
#include "core/popups/ConfirmBox.h"
#include "support/BareGame.h"

using namespace game;
using testing::ElementsAre;

namespace {

ShrinkingBox& OpenAnother() {
    ConfirmBox& box = *Template{"UI/ConfirmBox"}.Create<ConfirmBox>();
    box.Show();
    return box;
}

std::vector<int> Orders() {
    std::vector<int> orders;
    for (const Ref<BackObj>& popup : BaseScenes::Stack()) orders.push_back(*popup->GetObject().order);
    return orders;
}

}  // namespace

TEST(BaseBox, PopupsStackAndSortAndEachTakesItsOwnEntryAway) {
    BareGame game;
    BaseBox& bottom = OpenAnother();
    BaseBox& middle = OpenAnother();
    BaseBox& top = OpenAnother();
    // Sorting orders start at 20 and follow the place in the stack. Closing the middle box moves
    // the top one from 22 to 21, so no gap remains.
    EXPECT_THAT(Orders(), ElementsAre(20, 21, 22));

    middle.Close();
    EXPECT_THAT(BaseScenes::Stack(), ElementsAre(bottom.backObj, top.backObj));
    EXPECT_THAT(Orders(), ElementsAre(20, 21));
}

TEST(BaseBox, TheBackKeyClosesTheTopOneUnlessThatOrTheLockForbids) {
    BareGame game;
    const BaseBox& bottom = OpenAnother();
    const BaseBox& top = OpenAnother();

    // Each obstacle is tried by itself, so the lock is lifted before allowBack is cleared. The
    // lock is static and would otherwise stay on for later tests.
    BaseScenes::isLockEscape = true;
    game.Back();
    BaseScenes::isLockEscape = false;
    top.backObj->allowBack = false;
    game.Back();
    EXPECT_TRUE(top.IsOpen());

    top.backObj->allowBack = true;
    game.Back();
    EXPECT_FALSE(top.IsOpen());
    EXPECT_TRUE(bottom.IsOpen());
}

TEST(BaseBox, ClosesOnceAndInRealTime) {
    BareGame game;
    // With game time standing still, the closing can finish only if it runs on real time.
    Time::SetScale(0);
    ShrinkingBox& box = OpenAnother();
    int closings = 0;
    box.moreActionOff = {&game, [&] { ++closings; }};

    box.Close();
    // A second close during the animation must not run moreActionOff again, nor must one after the
    // box has gone. The closing takes about half a second: still active at 0.45, gone at 0.55.
    box.CloseCurrentBox();
    game.Wait(0.45);
    EXPECT_TRUE(box.IsActive());
    game.Wait(0.1);
    EXPECT_FALSE(box.IsActive());
    box.Close();
    EXPECT_EQ(closings, 1);
}

TEST(BaseBox, OneThatIsOpenedWhileItClosesStaysOpen) {
    BareGame game;
    ConfirmBox::Setup()->Close();
    // Reopens the box midway through its closing. The two seconds that follow give the old closing
    // time to hide the box if it had not been cancelled.
    game.Wait(0.3);
    ConfirmBox::Setup()->AddMessageYes("Notice", "Again");
    game.Wait(2);
    EXPECT_THAT(game.Popups(), ElementsAre("ConfirmBox"));
    EXPECT_TRUE(game.Shows("Again"));
}

TEST(ConfirmBox, RunsOnlyTheLatestMessagesAction) {
    BareGame game;
    std::string answers;
    // The character is captured by value because the parameter is gone by the time the action
    // runs.
    const auto say = [&](char answer) { return Action{&game, [&answers, answer] { answers += answer; }}; };

    ConfirmBox::Setup()->AddMessageYes("Notice", "First", say('1'));
    ConfirmBox::Setup()->AddMessageYesNo("Notice", "Second", say('y'), say('n'));
    game.Until("ConfirmBox");
    EXPECT_THAT(game.Buttons(), testing::UnorderedElementsAre("yesBtn", "noBtn"));
    EXPECT_THAT(game.Texts(), testing::IsSupersetOf({"Second", "Yes", "No"}));

    game.Tap("yesBtn");
    EXPECT_EQ(answers, "y");
    EXPECT_THAT(game.Popups(), ElementsAre());
}

TEST(ConfirmBox, ANoticeReadsAsTheTemplateLabelsItWhateverAQuestionWroteBefore) {
    BareGame game;
    using Notice = void (ConfirmBox::*)(std::string_view, std::string_view, const Action&);
    for (const Notice notice : {&ConfirmBox::AddMessageYes, &ConfirmBox::AddMessageYesHasCloseBtn}) {
        // The question writes its own labels. If they stuck to the box, the notice would show "No"
        // where the template says "OK".
        ConfirmBox::Setup()->AddMessageYesNo("Quit?", "Really", {}, {}, "No", "Yes");
        game.Until("ConfirmBox");
        game.Tap("yesBtn");

        ((*ConfirmBox::Setup()).*notice)("Notice", "Later", {});
        game.Until("ConfirmBox");
        EXPECT_THAT(game.Texts(), testing::AllOf(testing::Contains("OK"), testing::Not(testing::Contains("No"))));
        game.Tap("yesBtn");
    }
}
