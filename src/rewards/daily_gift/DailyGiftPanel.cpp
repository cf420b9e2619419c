/*
 * Shows the gift calendar and pays today's gift, once or twice over. The collect panel's two
 * buttons both lead to Collect, directly or after a video, which pays, marks the day as collected,
 * redraws and closes. The player's place in the calendar is kept by DailyLoginDatabase and not
 * here, so Refresh can rebuild every cell from it at any time. The panel also looks for a new day
 * about once a second while it is open.
 */
#include "rewards/daily_gift/DailyGiftPanel.h"

#include "core/app/GameController.h"
#include "core/app/PathTemplates.h"
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/popups/ConfirmBox.h"
#include "core/util/Saturating.h"
#include "rewards/daily_gift/DailyItem.h"
#include "rewards/daily_gift/DailyLoginDatabase.h"
#include "rewards/daily_gift/EffectController.h"
#include "rewards/daily_gift/ReciveRewardPanel.h"
#include "services/ads/AdmobAds.h"
#include "services/analytics/AnalyticsController.h"

namespace game {

REGISTER_COMPONENT(DailyGiftPanel);
REGISTER_COMPONENT(ReciveRewardPanel);

Ref<DailyGiftPanel> DailyGiftPanel::Setup() { return CreateAndActivate(instance, PathTemplates::DAILY_BOX); }

void DailyGiftPanel::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    LinkTable(fields, "database", database);
    fields.Link("dailyItems", _dailyItems);
    fields.Link("reciveRewardPanel", reciveRewardPanel);
    // InitState and Refresh use one index for both lists, so their sizes have to match.
    if (_dailyItems.size() != database->prizeList.size()) fields.Fail("each day of the table needs one cell");
}

void DailyGiftPanel::OnClickWatchVideo() {
    const auto notLoaded = [this] {
        ConfirmBox::Setup()->AddMessageYes("Fail", "Failed to load video", {this, [this] { CloseCurrentBox(); }});
    };
    AdmobAds::Instance()->ShowVideoReward({this, &DailyGiftPanel::ActionReward}, {this, notLoaded},
                                          {this, [] { Log::Debug("The daily gift's video has closed"); }},
                                          ActionWatchVideo::DailyLogin);
}

void DailyGiftPanel::OnStart() {
    BaseBox::OnStart();
    InitState();
}

void DailyGiftPanel::DoAppear() {
    mainPanel->SetLocalPosition({0, 1300});
    // Unscaled, so the panel slides in even while game time is stopped.
    Tween::MoveLocal(*mainPanel, {0, 0}, timeDoff).Unscaled();
}

void DailyGiftPanel::ActionDoOff() {
    // The slide-in may still be running if the panel is closed early, and the two would pull at
    // the same position.
    Tween::KillAll(*mainPanel);
    Tween::MoveLocal(*mainPanel, {0, 1500}, timeDoff).With(Ease::InBack).Unscaled();
}

void DailyGiftPanel::OnFrame() {
    cooldownUpdate += Time::Delta();
    if (cooldownUpdate < 1) return;
    cooldownUpdate = 0;
    // This stays true until the waiting gift is collected, so Refresh runs again each second and
    // must be harmless to repeat.
    if (DailyLoginDatabase::IsNewDay()) Refresh();
}

void DailyGiftPanel::InitState() {
    // The listeners and cell contents are set up once, since another pass would add the same
    // listeners again.
    if (!std::exchange(isInited, true)) {
        backObj->timeAnimClose = timeDoff;
        reciveRewardPanel->btnCollect->onClick.Add(this, &DailyGiftPanel::OnClickReward);
        reciveRewardPanel->btnWatchVideo->onClick.Add(this, &DailyGiftPanel::OnClickWatchVideo);
        for (int index = 0; index < std::ssize(_dailyItems); ++index)
            _dailyItems[index]->Init(database->prizeList[index], index + 1);
    }
    // Has to come before Refresh: in a finished calendar today lies beyond the last cell, and no
    // gift would be shown.
    database->StartOverWhenFinished();
    Refresh();
}

void DailyGiftPanel::Refresh() {
    using Look = DailyItem::Look;
    const int today = DailyLoginDatabase::TodayIndex();
    const bool hasReward = database->NewReward() != nullptr;
    for (int index = 0; index < std::ssize(_dailyItems); ++index) {
        // With today at index 2 and its gift waiting, cells 0 and 1 are Collected, 2 is Today and
        // the later ones are Waiting. Once it is taken, 2 is Collected as well.
        _dailyItems[index]->SetLook(index > today                 ? Look::Waiting
                                    : index == today && hasReward ? Look::Today
                                                                  : Look::Collected);
    }
    // A waiting gift means that today lies inside the table, so the cell exists. Without one the
    // index may be past the end and must not be used.
    if (hasReward) reciveRewardPanel->GetObject().SetParent(*_dailyItems[today]->tfPosPopup);
    reciveRewardPanel->GetObject().SetLocalPosition({0, 0});
    reciveRewardPanel->SetActive(hasReward);
}

void DailyGiftPanel::Collect(int times) {
    const DailyLogin* gift = database->NewReward();
    // Null once the day is marked, so a second press or a video reward that comes after a collect
    // pays nothing.
    if (!gift) return;
    // An Event skips the payment but is still marked as collected below, so the calendar moves on.
    if (gift->dailyLoginType == DailyLogin::DailyLoginType::Item)
        Pay(gift->typeGift, SaturatingMultiply(gift->itemNum, times));
    DailyLoginDatabase::MarkCollected(DailyLoginDatabase::TodayIndex());
    PostEvent(EventID::RELOAD_MENU);
    Refresh();
    Close();
}

void DailyGiftPanel::Pay(TypeItem type, int amount) {
    switch (type) {
        case TypeItem::Energy:
            DataManager::AddEnergy(amount, true);
            AnalyticsController::LogAddEnergy(amount, Reason::DailyLogin);
            break;
        case TypeItem::Gem: DataManager::AddGem(amount, true); break;
        case TypeItem::Coin:
            DataManager::AddCoin(amount, true);
            AnalyticsController::LogAddCoin(amount, Reason::DailyLogin);
            break;
        // Returns instead of breaking, so a type that is not paid shows no effect either.
        default: return;
    }
    GameController::Instance()->effectController->SetEffect(type, amount, 1);
}

}  // namespace game
