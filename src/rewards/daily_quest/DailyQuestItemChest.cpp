/*
 * Draws one chest of the daily quest in its closed, claimable or claimed state, and points a hand
 * at the first claimable one.
 */
#include "rewards/daily_quest/DailyQuestItemChest.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rewards/daily_quest/DailyQuestDatabase.h"

namespace game {
namespace {

// Kept in storage and shared by all the chests, so the hand is shown for one of them, once.
constexpr Stored<int> kHandShown{"is_tut_open_chest_daily_main_home"};

}  // namespace

REGISTER_COMPONENT(DailyQuestItemChest);

void DailyQuestItemChest::Bind(Fields& fields) {
    fields.Link("imgChest", imgChest);
    fields.Link("imgArrow", imgArrow);
    fields.Link("imgClaimed", imgClaimed);
    fields.Link("button", button);
    fields.LinkOwn(anim);
    fields.Link("handTutObj", handTutObj);
}

void DailyQuestItemChest::SetView(const ChestDailyQuest& chest, QuestStatus status) {
    const bool isReached = status != QuestStatus::Doing;
    imgChest->sprite = isReached ? chest.iconChestActive : chest.iconChestDisable;
    imgChest->SetNativeSize();
    imgArrow->SetActive(isReached);
    imgClaimed->SetActive(status == QuestStatus::Claimed);

    // Hidden on each refresh, so a hand shown earlier goes away at the next SetView, even if the
    // chest is still unclaimed.
    handTutObj->SetActive(false);
    // A claimed chest keeps its active picture but stands still, like one not yet reached.
    if (status != QuestStatus::Finished) {
        anim->Rewind();
        return;
    }
    anim->Play();
    if (kHandShown() == 0) {
        handTutObj->SetActive(true);
        kHandShown.Set(1);
    }
}

}  // namespace game
