/*
 * Shows one day's cell: its rewards, its header and one of three looks. The look asked for is kept
 * in `view` and drawn by ShowView, at once or, while amounts are counting up, when they have
 * finished. For a doubled day SetX2View must therefore run before SetView.
 */
#include "rewards/daily_login/NewItemDailyLogin.h"

#include "core/app/DataContains.h"
#include "core/tables/IconItemData.h"
#include "core/text/Localization.h"
#include "core/widgets/Motions.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(NewItemDailyLogin);

void NewItemDailyLogin::Bind(Fields& fields) {
    fields.Link("imgBg", imgBg);
    fields.Link("sticker", sticker);
    fields.Link("cvsGroup", cvsGroup);
    fields.Link("txtDay", txtDay);
    fields.Link("imgReward", imgReward);
    fields.Link("txtSumReward", txtSumReward);
    // The two lists are indexed together in SetRewards, so their lengths must match.
    if (imgReward.size() != txtSumReward.size()) fields.Fail("each reward needs a picture and an amount");
}

void NewItemDailyLogin::SetRewards(std::vector<NewDailyLoginDataBase::Reward> rows) {
    rewards = std::move(rows);
    // Rows beyond the room in the cell are dropped here. With room for two, a day of three rows
    // shows the first two.
    if (rewards.size() > RewardCount()) rewards.resize(RewardCount());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        imgReward[i]->sprite = Tables().iconItemData->GetIcon(rewards[i].item);
        txtSumReward[i]->text = std::to_string(rewards[i].value);
    }
}

void NewItemDailyLogin::SetView(DailyLoginStatus status) {
    // Stored even when drawing is put off, as ShowViewAfterCountUp draws whatever `view` holds by
    // then.
    view = status;
    // A doubled day is claimed as its numbers begin to count up: they are seen to the end before the day looks claimed.
    if (!IsCountingUp()) ShowView();
}

void NewItemDailyLogin::ShowView() {
    const NewDailyLoginDataBase& table = *Tables().newDailyLoginDatabase;
    switch (view) {
        case DailyLoginStatus::CLAIMED: imgBg->sprite = table.bgItemClaimed; break;
        case DailyLoginStatus::READY: imgBg->sprite = table.bgItemAvaiable; break;
        case DailyLoginStatus::WAIT: imgBg->sprite = table.bgItemNormal; break;
    }
    const bool isClaimed = view == DailyLoginStatus::CLAIMED;
    cvsGroup->alpha = isClaimed ? 0.5f : 1;
    sticker->SetActive(isClaimed);
    // True shows the amounts, despite the method's name, so a claimed day hides them.
    HideSumValueText(!isClaimed);
}

void NewItemDailyLogin::SetX2View() {
    countUps.clear();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // A reward of 50 counts up to 100. This changes the text alone; `rewards` keeps the single
        // amount.
        countUps.push_back(StartRoutine(TickUpToDouble(txtSumReward[i], rewards[i].value)));
    }
    // Must start after the handles are stored: with `countUps` still empty, the wait would end at
    // once and draw over the count.
    StartRoutine(ShowViewAfterCountUp());
}

void NewItemDailyLogin::SetTextHeader(int day) { txtDay->text = Localization::Format("s_Day", day); }

void NewItemDailyLogin::HideSumValueText(bool isVisible) {
    for (const Ref<Text>& amount : txtSumReward) amount->SetActive(isVisible);
}

bool NewItemDailyLogin::IsCountingUp() const { return std::ranges::any_of(countUps, &RoutineHandle::IsRunning); }

Routine NewItemDailyLogin::ShowViewAfterCountUp() {
    co_await Until([this] { return !IsCountingUp(); });
    ShowView();
}

}  // namespace game
