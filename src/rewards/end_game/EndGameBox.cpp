/*
 * Works out what a finished level has earned, records it as owed, shows it, pays it once and leads
 * the player on. `OnStart` builds the payout for the mode and records it with the pickups, and
 * `ShowResults` later stores the pickups and fills the reward rows. Both buttons end in
 * `OnClickCollect`, where `isPaid` lets only the first call through. `Leave` then chooses the next
 * level, the home screen or the prize box. `KeepWhatIsOwed` settles what an earlier run left on
 * record.
 */
#include "rewards/end_game/EndGameBox.h"

#include <algorithm>
#include <cmath>

#include "core/app/Constants.h"
#include "core/app/GameController.h"
#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/data/StoredItems.h"
#include "core/text/Localization.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/display/ProgessRewardEnless.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/play/Energy.h"
#include "rewards/accumulate/RewardAccumulateView.h"
#include "rewards/daily_quest/DailyQuestController.h"
#include "rewards/effects/MoneyEffectController.h"
#include "rewards/end_game/RewardViewController.h"
#include "rewards/prize_box/PrizeBoxController.h"
#include "services/ads/AdmobAds.h"
#include "services/remote/RemoteKeys.h"

namespace game {
namespace {

constexpr Remote<int> kLastLevelWithoutCollectDelay{"level_show_ads_x2_collected", 5};
constexpr Remote<float> kCollectDelay{"time_show_button_collect_win_popup", 4.5f};
/// Past this a player would take the box for stuck, with a video as the only way on.
constexpr float kLongestCollectDelay = 60;
constexpr int kKeysForPrizeBox = 3;

/// What was picked up in the level.
constexpr StoredItems kOwedPickups{"owed_pickups_EndGame"};

bool IsTutorial() { return GameController::Instance()->isTutorial; }

/// The remote delay, kept to what can be waited out.
float CollectDelay() {
    const float seconds = kCollectDelay();
    // `clamp` would let a NaN through, so a value that is not finite takes the fallback of 4.5.
    // Otherwise 90 becomes 60, and -1 becomes 0.
    return std::isfinite(seconds) ? std::clamp(seconds, 0.f, kLongestCollectDelay) : kCollectDelay.fallback;
}

std::string LevelCaption(int level) { return "Level " + std::to_string(level); }

void FlyUp(const LevelPayout& payout, Vec2 from) {
    for (const GiftRewardShow& row : payout.rows) {
        // Coins rise from the point itself and other rewards from beside it, so that the two do
        // not cover each other.
        const Vec2 offset = row.type == TypeItem::Coin ? Vec2{} : Vec2{0.5f, -0.5f};
        if (row.amount > 0) MoneyEffectController::Instance()->SpawnEffect_FlyUp(from + offset, row.type, row.amount);
    }
}

}  // namespace

REGISTER_COMPONENT(EndGameBox);

Ref<EndGameBox> EndGameBox::Setup() {
    if (CreateOnce(instance, PathTemplates::END_GAME_BOX)) instance->Init();
    if (instance) instance->SetActive(true);
    return instance;
}

void EndGameBox::KeepWhatIsOwed() {
    if (const std::optional<LevelPayout> owed = LevelPayout::Owed()) {
        Log::Debug("The last run left the reward of a level unpaid, and it is paid now");
        owed->Pay();
    }
    // Pickups have a record of their own because they are settled at another time: `StorePickups`
    // clears it once the results show, while the reward waits for a click.
    const std::vector<ItemAmount> owedPickups = kOwedPickups();
    if (owedPickups.empty()) return;
    Log::Debug("The last run left the pickups of a level unstored, and they are stored now");
    for (const auto& [item, sum] : owedPickups) {
        PrizeBoxController::CollectKeys(item, sum);
        DailyQuestController::CollectItem(item, sum);
    }
    kOwedPickups.Clear();
}

void EndGameBox::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("videoBtn", videoBtn);
    fields.Link("collectBtn", collectBtn);
    fields.Link("txtLevel", txtLevel);
    fields.Link("aniCtr", aniCtr);
    fields.Link("prizeCtr", prizeCtr);
    fields.Link("keysActive", keysActive);
    fields.Link("progressShowBtnCollect", progressShowBtnCollect);
    fields.Link("rewardAccumulateView", rewardAccumulateView);
    fields.Link("rewardViewController", rewardViewController);
    fields.Link("levelPassTxt", levelPassTxt);
    fields.Link("FlagEnlessObj", FlagEnlessObj);
    fields.Link("newBestEnlessObj", newBestEnlessObj);
    fields.Link("handTut", handTut);
    fields.Link("tutorialObj", tutorialObj);

    AnimationClip showPrize;
    fields.Require("showPrize", showPrize);
    aniCtr->AddClip(showPrize, std::string{NAME_ANI_SHOW_PRIZE});
}

void EndGameBox::Init() {
    videoBtn->onClick.Add(this, &EndGameBox::OnClickVideoX2Coin);
    collectBtn->onClick.Add(this, [this] { OnClickCollect(false); });
}

void EndGameBox::OnStart() {
    BaseBox::OnStart();
    PlaySfx(&MusicManager::sfxWin);
    // Collecting is possible from the start, and the modes that want a delay take the button away
    // again with `ShowBtnCollect`.
    ShowBtnCollectNow();
    // The tutorial returns before anything is worked out or owed, so its later `Pay` has no rows
    // to go through.
    if (IsTutorial()) {
        OpenForTutorial();
        return;
    }
    pickups = GamePlayController::Instance()->itemsPlayerEat;
    for (const Ref<Object>& key : keysActive) key->SetScale(0);
    // The results wait for the box to have appeared. A click before that runs them early through
    // `RunOnce`.
    OnAppearDone = {this, &EndGameBox::ShowResults};
    switch (GameController::Instance()->gameMode) {
        case GameMode::Mission: OpenForMission(); break;
        case GameMode::Rescue: OpenForRescue(); break;
        case GameMode::Endless: OpenForEndless(); break;
    }
    // Recording a reward that is already paid would have it paid again at the next start.
    if (!isPaid) OweWhatItHolds();
}

void EndGameBox::OnDeactivate() {
    // Catches a box that goes away before its results were shown. After `ShowResults` the map is
    // empty and this does nothing.
    StorePickups();
    BaseBox::OnDeactivate();
}

void EndGameBox::OpenForTutorial() {
    leadsToNextLevel = true;
    txtLevel->text.clear();
    for (const Ref<Object>& key : keysActive) key->Parent()->SetActive(false);
    rewardViewController->SetActive(false);
    videoBtn->SetActive(false);
    tutorialObj->SetActive(true);
    handTut->SetActive(true);
}

void EndGameBox::OpenForMission() {
    const int level = GamePlayController::Instance()->currentLevelValue;
    payout = LevelPayout::ForMission(level);
    // The hand below also shows on the limit itself: with a limit of 5, level 4 leads straight on,
    // while level 5 has the hand but does not.
    leadsToNextLevel = level < kLevelPlayImmediately();
    txtLevel->text = LevelCaption(level);
    handTut->SetActive(level <= kLevelPlayImmediately());
    // With the fallback of 5, level 5 can be collected at once and level 6 is the first to wait.
    if (level > kLastLevelWithoutCollectDelay()) ShowBtnCollect();
    rewardAccumulateView->InitState();
}

void EndGameBox::OpenForRescue() {
    payout = LevelPayout::ForRescue(GamePlayController::Instance()->countAllHostage);
    txtLevel->text = LevelCaption(DataManager::CurrentLevelRescue());
    ShowBtnCollect();
}

void EndGameBox::OpenForEndless() {
    const int levelsPassed = ProgessRewardEnless::currentPassTotal;
    payout = LevelPayout::ForEndless(levelsPassed, ProgessRewardEnless::totalKinfeClaim);
    txtLevel->text = Localization::Get("s_enless");
    if (levelsPassed > 0) ShowBtnCollect();
    FlagEnlessObj->SetActive(true);
    levelPassTxt->text = std::to_string(levelsPassed);
    newBestEnlessObj->SetActive(GamePlayController::Instance()->progessRewardEnless->isNewBest);
}

void EndGameBox::ShowBtnCollect() {
    collectBtn->SetActive(false);
    progressShowBtnCollect->SetActive(true);
    // Unscaled, so the wait also runs down while game time is stopped.
    Tween::Field(*progressShowBtnCollect, progressShowBtnCollect->value, 0, CollectDelay())
        .Unscaled()
        .OnComplete(this, &EndGameBox::ShowBtnCollectNow);
}

void EndGameBox::ShowBtnCollectNow() {
    HideCollectBar();
    collectBtn->SetActive(true);
}

void EndGameBox::HideCollectBar() {
    // Stops the countdown, whose end would otherwise bring the collect button back after a video
    // has hidden it.
    Tween::KillAll(*progressShowBtnCollect);
    progressShowBtnCollect->SetActive(false);
}

void EndGameBox::ShowResults() {
    OnAppearDone = {};
    // Must be read before `StorePickups`, which empties the map. `PopKeys` has to come after it,
    // because it reads the key total that storing may have raised.
    const bool hasPickups = !pickups.empty();
    StorePickups();
    if (hasPickups) StartRoutine(PopKeys());
    rewardViewController->InitState(payout.rows, true);
}

void EndGameBox::OweWhatItHolds() const {
    payout.Owe();
    std::vector<ItemAmount> owedPickups;
    owedPickups.reserve(pickups.size());
    for (const auto& [item, sum] : pickups) owedPickups.push_back({item, sum});
    kOwedPickups.Set(owedPickups);
}

void EndGameBox::StorePickups() {
    if (pickups.empty()) return;
    // The map is emptied before the first item is stored, so a second call finds nothing to store
    // again.
    for (const auto& [item, sum] : std::exchange(pickups, {})) {
        PrizeBoxController::CollectKeys(item, sum);
        DailyQuestController::CollectItem(item, sum);
    }
    kOwedPickups.Clear();
}

Routine EndGameBox::PopKeys() {
    // Shows the whole key total and not just this level's keys. With three icons, a total of 2
    // pops two of them, and a total of 5 stops at three.
    for (int i = 0; i < DataManager::SumCurKey() && i < std::ssize(keysActive); ++i) {
        keysActive[i]->SetScale(1.1f);
        Tween::Scale(*keysActive[i], 1, 0.3f).With(Ease::OutBack).Unscaled();
        co_await Seconds(0.2f);
    }
}

void EndGameBox::OnClickVideoX2Coin() {
    AdmobAds::Instance()->ShowVideoReward({this, &EndGameBox::ActionReward}, {}, {}, ActionWatchVideo::X2Coin_EndGame);
}

void EndGameBox::ActionReward() {
    // The video may end after the reward was collected, and then it adds nothing.
    if (isPaid) return;
    PlaySfx(&MusicManager::sfxGetCoin);
    // Has to come before the doubled rows are shown, or a late `ShowResults` would start them
    // counting from 0 again.
    RunOnce(OnAppearDone);
    payout = payout.Doubled();
    // Replaces the single amounts on record, so that the next start would pay the doubled ones if
    // the game ended before `Pay`.
    payout.Owe();
    rewardViewController->InitState(payout.rows, false);
    videoBtn->SetActive(false);
    HideCollectBar();
    collectBtn->SetActive(false);
    OnClickCollect(true);
}

void EndGameBox::OnClickCollect(bool isWatchedVideo) {
    // Tests and sets the flag in one step, so a second click returns here without paying.
    if (std::exchange(isPaid, true)) return;
    RunOnce(OnAppearDone);  // A quick player's keys count too.
    FlyUp(payout, Camera::WorldPointOf(collectBtn->GetObject()));
    payout.Pay();
    Leave(isWatchedVideo);
    collectBtn->interactable = false;
    videoBtn->interactable = false;
    PlaySfx(&MusicManager::sfxGetCoin);
}

void EndGameBox::Leave(bool isWatchedVideo) {
    rewardAccumulateView->KeepForNextWin();
    // The next level goes before the prize box, even for a player with enough keys for it. After a
    // video the way is home, whatever the key total.
    if (leadsToNextLevel) {
        Context::FadeTo(Constants::SceneGames);
        // Reads the flag before it is cleared below, so leaving the tutorial costs no energy.
        if (!IsTutorial()) Energy::Spend(DataManager::EnergyForPlay());
        GameController::Instance()->isTutorial = false;
    } else if (CanGoBackMenu() || isWatchedVideo) {
        Context::FadeTo(Context::SceneName::HOME_SCENE);
    } else {
        // The prize box opens inside this box, without a change of scene.
        aniCtr->Play(NAME_ANI_SHOW_PRIZE);
        prizeCtr->SetUp();
        collectBtn->SetActive(false);
    }
}

// With 2 keys the player may go home, and with 3 or more the prize box comes first.
bool EndGameBox::CanGoBackMenu() { return DataManager::SumCurKey() < kKeysForPrizeBox; }

}  // namespace game
