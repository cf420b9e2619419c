/*
 * Runs the daily quest on stored values: today's item, the amount asked for, the progress, and
 * each chest's mark and claim. InitQuest must come first, because it sets the table that the chest
 * methods read. It starts a new day if needed, refreshes the view and keeps a routine running that
 * does the same when the day changes. Progress added by CollectItem is stored without a refresh of
 * the view.
 */
#include "rewards/daily_quest/DailyQuestController.h"

#include "core/app/DataContains.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "core/util/Fraction.h"
#include "core/util/Saturating.h"
#include "rewards/chests/OpenChestController.h"
#include "rewards/daily_quest/DailyQuestDatabase.h"
#include "rewards/daily_quest/DailyQuestView.h"
#include "rewards/daily_quest/ListItemRequire.h"

namespace game {

REGISTER_COMPONENT(DailyQuestController);

void DailyQuestController::CollectItem(TypeItem item, int sum) {
    if (item == CurItemRequire()) DataManager::DailyQuestProgress.Set(SaturatingAdd(CurProgress(), sum));
}

float DailyQuestController::GetPecentOpenChest(int chest) {
    return Fraction(std::clamp(DataManager::DailyQuestAmountItemOpenChest(chest), 0, 100), 100);
}

void DailyQuestController::Bind(Fields& fields) { fields.LinkOwn(view); }

void DailyQuestController::InitQuest() {
    dataDailyQuest = Tables().dailyQuestDatabase;
    // Has to precede the view's update, which reads the stored values that CreateNew writes.
    if (IsResetQuest()) CreateNew();
    view->UpdateView();
    StartRoutine(WatchForNewDay());
}

QuestStatus DailyQuestController::GetStatusQuest(int chest) const {
    // An index outside the table counts as unfinished, which also makes ClaimChest ignore it.
    if (chest < 0 || chest >= std::ssize(dataDailyQuest->quests)) return QuestStatus::Doing;
    // In whole numbers, so that no rounding keeps a chest shut that has just been reached.
    const std::int64_t percent = DataManager::DailyQuestAmountItemOpenChest(chest);
    // With 30 items and a mark of 50 percent, 14 items give 1400 < 1500 and 15 reach it. The
    // 64-bit products cannot overflow.
    if (std::int64_t{CurProgress()} * 100 < percent * AmountRequire()) return QuestStatus::Doing;
    return DataManager::IsDailyQuestChestClaimed(chest) ? QuestStatus::Claimed : QuestStatus::Finished;
}

void DailyQuestController::ClaimChest(int chest) {
    if (GetStatusQuest(chest) != QuestStatus::Finished) return;
    // Counts openings before this one, and CreateNew leaves it alone, so it runs on across days.
    // At 0 and 1 the first list is drawn from, from 2 on the second.
    const int timesOpened = DataManager::DailyQuestTimesOpenedChest(chest);
    const std::vector<ChestReward> rows = dataDailyQuest->quests[chest].chestReward.PickRandomReward(
        timesOpened > 1 ? TypeAmountOpenedChest::Reopen : TypeAmountOpenedChest::FistOpen);
    // Stored before the chest is shown, so another click stops at the status check and cannot draw
    // twice.
    DataManager::IsDailyQuestChestClaimed.Set(chest, true);
    DataManager::DailyQuestTimesOpenedChest.Set(chest, SaturatingAdd(timesOpened, 1));
    view->UpdateView();
    OpenChestController::Setup()->OpenChest(rows, chest, {});
}

bool DailyQuestController::IsResetQuest() {
    const std::optional<DateTime> last = DataManager::DailyQuestLastTime();
    // Any difference in day counts, so a clock set back to an earlier day starts a new quest too.
    return !last || TimeManager::ParseTimeStartDay(*last) != TimeManager::ParseTimeStartDay(Steadwick::Now());
}

void DailyQuestController::CreateNew() {
    DataManager::DailyQuestProgress.Set(0);
    DataManager::DailyQuestAmountRequire.Set(dataDailyQuest->rangeItemRequire.Draw());
    for (int chest = 0; chest < std::ssize(dataDailyQuest->quests); ++chest) {
        DataManager::IsDailyQuestChestClaimed.Set(chest, false);
        // Each chest's mark is drawn once and stored, so it stays in place for the whole day.
        DataManager::DailyQuestAmountItemOpenChest.Set(chest,
                                                       dataDailyQuest->quests[chest].rangePercentFinished.Draw());
    }

    // The record is loaded, changed by the draw and saved, so that it carries over to the next
    // day's choice.
    ListItemRequire used = ListItemRequire::Load();
    DataManager::DailyQuestCurItemRequire.Set(static_cast<int>(used.DrawNext(dataDailyQuest->ListItemCollect)));
    used.Save();
    // Written last: if the run ends before this, the old date remains and the next start sets up
    // the day again.
    DataManager::DailyQuestLastTime.Set(Steadwick::Now());
}

Routine DailyQuestController::WatchForNewDay() {
    for (;;) {
        co_await Seconds(1);
        // CreateNew stores the present time, which makes this false again until the next change of
        // day.
        if (!IsResetQuest()) continue;
        CreateNew();
        view->UpdateView();
    }
}

}  // namespace game
