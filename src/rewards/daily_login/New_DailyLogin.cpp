/*
 * Runs the login calendar's popup, from showing the week to paying a claim and opening the chest
 * it earns. UpdateData derives the shown week from the stored count of claims, and the other
 * methods work from those derived fields. A claim, plain or doubled after a video, goes through
 * Claim_OnClick, which counts, grants, refreshes and then either opens a chest or closes the
 * popup.
 */
#include "rewards/daily_login/New_DailyLogin.h"

#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "core/popups/BaseScenes.h"
#include "core/util/Fraction.h"
#include "core/util/Saturating.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "home/menu/ButtonGroupMove.h"
#include "home/screen/HomeController.h"
#include "rewards/chests/OpenChestController.h"
#include "rewards/daily_login/NewItemDailyLogin.h"
#include "rewards/effects/MoneyEffectController.h"
#include "rewards/grant/RewardDatabase.h"
#include "services/ads/AdmobAds.h"

namespace game {

using namespace LoginCycle;

REGISTER_COMPONENT(New_DailyLogin);

Ref<New_DailyLogin> New_DailyLogin::Setup() { return CreateAndActivate(instance, PathTemplates::NEW_DAILY_LOGIN); }

void New_DailyLogin::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("btnCollect", btnCollect);
    fields.Link("btnAds", btnAds);
    fields.Link("btnClose", btnClose);
    fields.Link("items", items);
    fields.Link("chests", chests);
    fields.Link("chestStickers", chestStickers);
    fields.Link("chestSlider", chestSlider);
    fields.Link("havor", havor);
    // Loops below index these lists up to the fixed counts without checking their sizes.
    if (items.size() != kDaysPerWeek || chests.size() != kWeeks || chestStickers.size() != kWeeks) {
        fields.Fail("the calendar needs seven days and four chests");
    }
}

void New_DailyLogin::Claim_OnClick() {
    if (dayIdClaimNow < 0) return;
    CountClaim();
    // Must come before UpdateData, which sets `dayIdClaimNow` to -1 once the claim is counted.
    GrantDay();
    UpdateData();
    // Relies on the refreshed `sumAvailableChest`: the seventh claim makes it 1, and with no chest
    // opened 0 < 1 starts the chest.
    StartRoutine(CanOpenChest() ? OpenWeekChest() : CloseSoon());
    btnCollect->SetActive(false);
    btnAds->SetActive(false);
    PlaySfx(&MusicManager::sfxClickButton);
}

void New_DailyLogin::ShowAds() {
    PlaySfx(&MusicManager::sfxClickButton);
    AdmobAds::Instance()->ShowVideoReward({this, &New_DailyLogin::ClaimDoubled}, {}, {}, ActionWatchVideo::DailyLogin);
}

void New_DailyLogin::OnCreate() {
    btnCollect->onClick.Add(this, &New_DailyLogin::Claim_OnClick);
    btnAds->onClick.Add(this, &New_DailyLogin::ShowAds);
    btnClose->onClick.Add(this, &New_DailyLogin::OnClickClose);
    BaseScenes::isLockEscape = true;
}

void New_DailyLogin::OnStart() {
    BaseBox::OnStart();
    backObj->timeAnimClose = kScaleTime;
    for (int day = 0; day < kDaysPerWeek; ++day)
        items[day]->SetRewards(Tables().newDailyLoginDatabase->getDayReward(day));
    UpdateData();

    const bool isDue = dayIdClaimNow >= 0;
    btnAds->SetActive(isDue);
    btnCollect->SetActive(isDue);
    // The close button appears when there is nothing to claim; after a claim the popup closes by
    // itself.
    btnClose->SetActive(!isDue);
}

void New_DailyLogin::OnDeactivate() {
    // An earlier chest waits for the next claim, but the last would be forgotten with its cycle.
    KeepWhatIsOwed();
    // Lets OnClickClose work again if the popup is shown another time.
    isCLosing = false;
    BaseBox::OnDeactivate();
}

void New_DailyLogin::ActionDoOff() {
    // The doubling lasts for one showing, so a later plain claim pays the single amount.
    isX2Reward = false;
    ScaleOut();
    if (const auto home = HomeController::Instance()) home->buttonGroupMove->RefreshUI();
    PlaySfx(&MusicManager::sfxClickButton);
}

void New_DailyLogin::UpdateData() {
    // Comes first so that the fields below count from the new cycle. With 10 claims, 3 days of the
    // week are claimed and 1 chest is earned; if a claim is due, it is for index 3.
    RenewIfComplete();
    sumDayClaimed = Claims() % kDaysPerWeek;
    sumAvailableChest = Claims() / kDaysPerWeek;
    dayIdClaimNow = HasNewReward() ? sumDayClaimed : -1;
    ShowDays();
    ShowChests();
}

void New_DailyLogin::ShowDays() {
    using enum DailyLoginStatus;
    for (int day = 0; day < kDaysPerWeek; ++day) {
        const DailyLoginStatus unclaimed = day == dayIdClaimNow ? READY : WAIT;
        items[day]->SetView(day < sumDayClaimed ? CLAIMED : unclaimed);
        // With one week complete, index 3 is headed as day 3 + 1 + 7 = 11.
        items[day]->SetTextHeader(day + 1 + kDaysPerWeek * sumAvailableChest);
    }
    ShowHavor(dayIdClaimNow >= 0 ? &items[dayIdClaimNow]->GetObject() : nullptr);
}

void New_DailyLogin::ShowHavor(const Object* cell) {
    havor->SetActive(cell != nullptr);
    if (!cell) return;
    havor->SetLocalPosition(cell->LocalPosition());
    havor->SetSize(cell->Size());
    // Puts the highlight just before the cell among its siblings. The index is unsigned, so the
    // minimum of 1 keeps a first cell at 0 instead of wrapping around.
    havor->SetSiblingIndex(std::max<std::size_t>(cell->SiblingIndex(), 1) - 1);
}

void New_DailyLogin::ShowChests() {
    const NewDailyLoginDataBase& table = *Tables().newDailyLoginDatabase;
    chestSlider->value = Fraction(Claims(), kDays);
    for (int week = 0; week < kWeeks; ++week) {
        const bool isOpened = week < ChestsOpened();
        chestStickers[week]->sprite = isOpened ? table.lightSticker : table.shadowSticker;
        // Chests that are earned but still shut are animated. After 14 claims with one opened,
        // that is index 1.
        if (!isOpened && week < sumAvailableChest) {
            chests[week]->Play();
        } else {
            chests[week]->Rewind();
        }
    }
}

void New_DailyLogin::ClaimDoubled() {
    // The video's reward arrives later, when the day may have been claimed already and -1 would be
    // no valid index.
    if (dayIdClaimNow < 0) return;
    isX2Reward = true;
    // The count-up has to be running before Claim_OnClick refreshes the cells, or the claimed look
    // would replace it. `isX2Reward` is likewise set first because GrantDay reads it.
    items[dayIdClaimNow]->SetX2View();
    Claim_OnClick();
}

void New_DailyLogin::GrantDay() {
    const Vec2 from = Camera::WorldPointOf(items[dayIdClaimNow]->GetObject());
    // Pays from the table, not from the cell, so rows the cell had no room for are granted too.
    for (const auto& row : Tables().newDailyLoginDatabase->getDayReward(dayIdClaimNow)) {
        RewardDatabase::Claim(row.item, SaturatingMultiply(row.value, isX2Reward ? 2 : 1), Reason::DailyLogin, true);
        MoneyEffectController::Instance()->SpawnEffect_GoDestination(from, row.item);
    }
}

void New_DailyLogin::OnClickClose() {
    // A second click finds the flag already set and does nothing.
    if (!std::exchange(isCLosing, true)) Close();
}

Routine New_DailyLogin::OpenWeekChest() {
    co_await Seconds(1.5f);
    // The newest earned chest: after 7 claims 1 - 1 = 0, the first week.
    const int week = sumAvailableChest - 1;
    // The chest is drawn and counted before it is shown. The calendar closes when the chest
    // controller calls back.
    OpenChestController::Setup()->OpenChest(TakeChest(week), week, {this, [this] { StartRoutine(CloseSoon()); }});
    // UpdateData ran while this chest was still shut and set it playing, so it is stopped here.
    chests[week]->Rewind();
}

Routine New_DailyLogin::CloseSoon() {
    co_await Seconds(1);
    Close();
}

}  // namespace game
