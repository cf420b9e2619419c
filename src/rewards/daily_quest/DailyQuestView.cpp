/*
 * Shows the daily quest's bar, count, chests and time to the reset. UpdateView is the full
 * refresh: it stops what is running, draws the finished or the unfinished state, places the chests
 * and restarts the countdown. The first unfinished refresh animates the bar and the count, and
 * later ones set them directly. Clicks on chests go to the controller, which calls UpdateView
 * again after a claim.
 */
#include "rewards/daily_quest/DailyQuestView.h"

#include "core/app/DataContains.h"
#include "core/tables/IconItemData.h"
#include "core/text/Localization.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "core/util/Fraction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/daily_quest/DailyQuestDatabase.h"
#include "rewards/daily_quest/DailyQuestItemChest.h"

namespace game {
namespace {

constexpr Stored<float> kLastShownFill{"RememberProcessItemDaily_UI"};
// At 0.01 seconds a step, each number stays for about 0.05 seconds.
constexpr int kStepsPerItem = 5;

float Fill() {
    // Progress can pass the amount: 40 of 30 still fills the bar to 1.
    return std::clamp(Fraction(DailyQuestController::CurProgress(), DailyQuestController::AmountRequire()), 0.f, 1.f);
}

}  // namespace

REGISTER_COMPONENT(DailyQuestView);

void DailyQuestView::Bind(Fields& fields) {
    fields.LinkOwn(ctr);
    fields.Link("imgCurItem", imgCurItem);
    fields.Link("imgComplete", imgComplete);
    fields.Link("txtProgress", txtProgress);
    fields.Link("txtResetIn", txtResetIn);
    fields.Link("imgProgress", imgProgress);
    fields.Link("chestContainer", chestContainer);
    fields.Link("itemChests", itemChests);
}

void DailyQuestView::UpdateView() {
    // A FirstFill or countdown left from the last refresh would go on writing over the texts set
    // below. The tween is killed for the same reason, as it writes the bar's fill.
    StopAllRoutines();
    Tween::KillAll(*imgProgress);
    if (DailyQuestController::IsFinishCurrentDay()) {
        SetUIFinish();
    } else {
        SetUIDoing();
        // The flag is cleared here alone, so a day that is already finished does not use up the
        // animation.
        if (std::exchange(isFirstUpdate, false)) {
            StartRoutine(FirstFill());
        } else {
            UpdateProgress();
        }
    }

    for (int chest = 0; chest < std::ssize(itemChests); ++chest) {
        Object& marker = itemChests[chest]->GetObject();
        // On a container 600 wide, a chest at 0.4 stands at x = 240; its height is left as it was.
        const float x = chestContainer->Size().x * DailyQuestController::GetPecentOpenChest(chest);
        marker.SetLocalPosition({x, marker.LocalPosition().y});
    }
    // StopAllRoutines above ended the previous countdown, so it starts anew in both states.
    StartRoutine(CountDownToReset());
}

void DailyQuestView::UpdateProgress() {
    if (DailyQuestController::IsFinishCurrentDay()) {
        SetUIFinish();
        return;
    }
    ShowCount(DailyQuestController::CurProgress());
    imgProgress->fill = Fill();
    ShowChests();
}

void DailyQuestView::ClickChest(int chest) { ctr->ClaimChest(chest); }

void DailyQuestView::OnCreate() {
    for (int chest = 0; chest < std::ssize(itemChests); ++chest) {
        // The index is captured by value, so each button keeps its own chest after the loop has
        // moved on.
        itemChests[chest]->button->onClick.Add(this, [this, chest] { ClickChest(chest); });
    }
}

void DailyQuestView::SetUIDoing() {
    imgCurItem->SetActive(true);
    imgComplete->SetActive(false);
    imgCurItem->sprite = Tables().iconItemData->GetIcon(DailyQuestController::CurItemRequire());
    txtResetIn->text.clear();
}

void DailyQuestView::SetUIFinish() {
    imgCurItem->SetActive(false);
    imgComplete->SetActive(true);
    txtProgress->text = Localization::Get("s_Complete");
    imgProgress->fill = 1;
    ShowChests();
}

void DailyQuestView::ShowCount(int count) {
    txtProgress->text = fmt::format("{}/{}", count, DailyQuestController::AmountRequire());
}

void DailyQuestView::ShowChests() {
    const std::vector<DailyQuest>& quests = ctr->dataDailyQuest->quests;
    // The scene and the table may hold different numbers of chests; those without a partner are
    // left as they are.
    for (int chest = 0; chest < std::min(std::ssize(itemChests), std::ssize(quests)); ++chest) {
        itemChests[chest]->SetView(quests[chest].chestReward, ctr->GetStatusQuest(chest));
    }
}

Routine DailyQuestView::FirstFill() {
    ShowChests();
    ShowCount(0);
    // Starts from the fill stored by an earlier first refresh, so the bar grows from there to
    // today's value. It must be read before the next line replaces it.
    imgProgress->fill = std::clamp(kLastShownFill(), 0.f, 1.f);
    kLastShownFill.Set(Fill());
    Tween::Field(*imgProgress, imgProgress->fill, Fill(), 0.5f);
    co_await Seconds(0.3f);

    // For a progress of 3, steps 0 to 19 show 0 to 3, and step 20 ends the loop because 20 / 5 =
    // 4. The step is 64-bit, as five times a large progress could overflow an int.
    for (std::int64_t step = 0; step / kStepsPerItem <= DailyQuestController::CurProgress(); ++step) {
        ShowCount(static_cast<int>(step / kStepsPerItem));
        co_await Seconds(0.01f);
    }
}

Routine DailyQuestView::CountDownToReset() {
    const DateTime start = DataManager::DailyQuestLastTime().value_or(Steadwick::Now());
    // A quest begun at 15:20 resets at the next start of a day, not 24 hours later.
    const DateTime reset = TimeManager::ParseTimeStartDay(start) + std::chrono::days{1};
    // Ends at the reset without starting a new day; the controller's routine does that, and its
    // UpdateView starts the next countdown.
    while (Steadwick::Now() < reset) {
        const std::int64_t secondsLeft = TimeManager::CaculateTime(Steadwick::Now(), reset);
        txtResetIn->text = Localization::Format("s_ResetIn", TimeManager::ShowTime(secondsLeft));
        co_await Seconds(1);
    }
}

}  // namespace game
