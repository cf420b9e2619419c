/*
 * Offers a random amount of coins and gems for one video. OnStart draws the amounts, shows them
 * and uses up one offer of the quota; RequestVideo asks for the ad, and Pay credits the amounts
 * when its reward callback runs. rwCoin and rwGem carry the draw from one step to the next, so the
 * player gets what was shown.
 */
#include "home/menu/WatchVideo.h"

#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "home/menu/ItemRewardVideo.h"
#include "home/menu/VideoOfferRules.h"
#include "rewards/effects/MoneyEffectController.h"
#include "services/ads/AdmobAds.h"
#include "services/analytics/AnalyticsController.h"
#include "services/remote/Remote.h"

namespace game {

REGISTER_COMPONENT(WatchVideo);

namespace {

constexpr RemoteList kCoins{"reward_coin_video_girl", "350.400.450.500"};
constexpr int kCoinsWithoutList = 300;
constexpr Remote<int> kMinGems{"min_reward_gem", 2};
/// Never drawn itself.
constexpr Remote<int> kMaxGems{"max_reward_gem", 3};

// A list that is missing or empty gives the fixed 300 coins; otherwise one of its entries is
// picked.
int DrawCoins() {
    const std::optional<std::vector<int>> amounts = kCoins();
    return amounts && !amounts->empty() ? Random::Pick(*amounts) : kCoinsWithoutList;
}

void Fly(ItemRewardVideo& from, TypeItem item) {
    MoneyEffectController::Instance()->SpawnEffect_GoDestination(Camera::WorldPointOf(from.GetObject()), item);
}

}  // namespace

Ref<WatchVideo> WatchVideo::Setup() { return CreateAndActivate(instance, PathTemplates::POPUP_WATCH_VIDEO); }

void WatchVideo::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("rewardCoin", rewardCoin);
    fields.Link("rewardGem", rewardGem);
    fields.Link("btnWatch", btnWatch);
}

void WatchVideo::OnCreate() { btnWatch->onClick.Add(this, &WatchVideo::RequestVideo); }

void WatchVideo::OnStart() {
    ShrinkingBox::OnStart();
    rwCoin = DrawCoins();
    // The upper bound is left out, so the default limits 2 and 3 give 2 gems.
    rwGem = Random::Range(kMinGems(), kMaxGems());
    rewardCoin->SetView(rwCoin);
    rewardGem->SetView(rwGem);
    VideoOfferRules::CountVideoOffer();
}

void WatchVideo::ActionDoOff() {
    ShrinkingBox::ActionDoOff();
    PlaySfx(&MusicManager::sfxClickButton);
}

void WatchVideo::RequestVideo() {
    // Serves both callbacks other than the reward, so the button disappears after either and this
    // box cannot ask again with it.
    const Action withdraw{this, [this] { btnWatch->SetActive(false); }};
    AdmobAds::Instance()->ShowVideoReward({this, &WatchVideo::Pay}, withdraw, withdraw, ActionWatchVideo::VideoGirl);
    PlaySfx(&MusicManager::sfxClickButton);
}

// The effects take their start from the reward items' places on screen, so they are launched
// before the box closes.
void WatchVideo::Pay() {
    Fly(*rewardCoin, TypeItem::Coin);
    DataManager::AddCoin(rwCoin, true);
    AnalyticsController::LogAddCoin(rwCoin, Reason::VideoGirl);

    Fly(*rewardGem, TypeItem::Gem);
    DataManager::AddGem(rwGem, true);
    AnalyticsController::LogAddGem(rwGem, Reason::VideoGirl);
    Close();
}

}  // namespace game
