/*
 * Shows one quest and carries its button through claiming, replacing or making progress. `Init`
 * takes the quest and its slot, and `RefreshUI` redraws only what progress changes. A click on a
 * complete quest pays it and starts `Replace`, which asks the controller for a new one; a click on
 * an incomplete quest opens the place that advances it. `isBeingReplaced` turns clicks down during
 * the swap.
 */
#include "rewards/quests/QuestItem.h"

#include "core/app/DataContains.h"
#include "core/audio/MusicManager.h"
#include "core/events/EventDispatcher.h"
#include "core/tables/IconItemData.h"
#include "core/text/Localization.h"
#include "core/util/Fraction.h"
#include "core/util/Helper.h"
#include "core/widgets/Motions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "home/characters/UpgradePlayerBox.h"
#include "home/screen/HomeController.h"
#include "home/screen/HomeScene.h"
#include "home/shop/InappBox.h"
#include "rewards/effects/MoneyEffectController.h"
#include "rewards/quests/QuestController.h"
#include "rewards/quests/QuestDatabase.h"
#include "services/ads/AdmobAds.h"

namespace game {

REGISTER_COMPONENT(QuestItem);

void QuestItem::Bind(Fields& fields) {
    fields.Link("txtDecription", txtDecription);
    fields.Link("txtReward", txtReward);
    fields.Link("txtStatut", txtStatut);
    fields.Link("iconReward", iconReward);
    fields.Link("imgPregressBar", imgPregressBar);
    fields.Link("btClaim", btClaim);
    fields.Link("imgClaim", imgClaim);
    fields.Link("iconQuest", iconQuest);
    fields.Require("spriteBtnCollect", spriteBtnCollect);
    fields.Require("spriteBtnUnCollect", spriteBtnUnCollect);
    fields.Link("verticalLayout", verticalLayout);
}

void QuestItem::Init(const Quest* _quest, std::size_t slot) {
    if (!_quest) return;
    quest = _quest;
    slotID = slot;
    // The requirement is read from storage here, so the quest must have been reset before a new
    // one is shown.
    txtDecription->text = Localization::Format(quest->description, quest->Requirement());
    txtReward->text = std::to_string(quest->reward);
    iconReward->sprite = Tables().iconItemData->GetIcon(quest->itemType);
    iconQuest->sprite = quest->iconQuest;
    iconQuest->SetNativeSize();
    RefreshUI();
}

void QuestItem::RefreshUI() {
    if (!quest) return;
    // Progress can exceed the requirement, so 7 of 5 is clamped to a full bar, while the text
    // below still reads 7/5.
    imgPregressBar->fill = std::clamp(Fraction(quest->Progress(), quest->Requirement()), 0.f, 1.f);
    txtStatut->text = fmt::format("{}/{}", quest->Progress(), quest->Requirement());
    // A video quest invites even when incomplete, because its button plays the video right here.
    const bool isInviting = quest->IsQuestComplete() || quest->questType == QuestEnum::Watch_X_Video;
    imgClaim->sprite = isInviting ? spriteBtnCollect : spriteBtnUnCollect;
    RestOrPulse(btClaim->GetObject(), isInviting, 1, 1.1f, 0.3f);
}

void QuestItem::OnClickClaim() {
    if (!quest || isBeingReplaced) return;
    if (quest->IsQuestComplete()) return Claim();
    PlaySfx(&MusicManager::sfxClickButton);
    GoToProgress();
}

void QuestItem::OnCreate() {
    // Draws nothing unless `Init` has already supplied a quest.
    RefreshUI();
    Helper::StartActionOnTimer({this, [this] { verticalLayout->SetEnabled(true); }}, 0.05f);
}

void QuestItem::OnBegin() {
    btClaim->onClick.Add(this, &QuestItem::OnClickClaim);
    RegisterListener(EventID::COIN_GEM_CHANGE, {this, &QuestItem::RefreshUI});
    // The description and its number are formatted in `Init`, so a new language needs all of it
    // and not just `RefreshUI`. With no quest yet, `Init` returns at once.
    RegisterListener(EventID::CHANGE_LANGUAGE, {this, [this] { Init(quest, slotID); }});
}

void QuestItem::GoToProgress() {
    switch (quest->questType) {
        case QuestEnum::Watch_X_Video:
            // The reward callback only starts a routine, because the counting has to wait a frame
            // and a callback cannot.
            AdmobAds::Instance()->ShowVideoReward({this, [this] { StartRoutine(CountVideo()); }}, {}, {},
                                                  ActionWatchVideo::Quest_WacthVideo);
            break;
        case QuestEnum::Spent_X_Gem: InappBox::Setup(TypeItem::Energy)->Show(); break;
        case QuestEnum::Unlock_New_X_Character: UpgradePlayerBox::Setup()->Show(TypeShopPlayer::Coin); break;
        default: HomeController::Instance()->homeScene->OnClickPlay(); break;
    }
}

Routine QuestItem::CountVideo() {
    QuestDatabase::UpdateQuest(QuestEnum::Watch_X_Video, 1);
    // The ad service counts the video too, once this reward has returned.
    co_await NextFrame();
    // Shows every slot again from storage, so this view also picks up what the ad service has
    // counted.
    HomeController::Instance()->questController->InitQuest();
    // If the video completed the quest, it is claimed without another tap. Going through
    // `OnClickClaim` keeps the check that no replacement is under way.
    if (quest->IsQuestComplete()) OnClickClaim();
}

void QuestItem::Claim() {
    quest->ClaimReward();
    MoneyEffectController::Instance()->SpawnEffect_GoDestination(Camera::WorldPointOf(btClaim->GetObject()),
                                                                 quest->itemType,
                                                                 {this, [] { PostEvent(EventID::COIN_GEM_CHANGE); }});
    // `ClaimReward` has set the progress to 0, so this empties the bar and lets the button rest
    // while the view shrinks.
    RefreshUI();
    PlaySfx(&MusicManager::sfxGetCoin);
    StartRoutine(Replace());
}

// Takes about 1.3 seconds: 0.5 to shrink, 0.3 hidden and 0.5 to grow back. The new quest is drawn
// at scale 0, so its texts and icons change out of sight. The old kind stays in its slot until
// then.
Routine QuestItem::Replace() {
    isBeingReplaced = true;
    Tween::Scale(GetObject(), 0, 0.5f).With(Ease::InBack);
    co_await Seconds(0.5f);
    HomeController::Instance()->questController->RandomNewQuest(slotID);
    co_await Seconds(0.3f);
    Tween::Scale(GetObject(), 1, 0.5f).With(Ease::OutBack);
    co_await Seconds(0.5f);
    isBeingReplaced = false;
}

}  // namespace game
