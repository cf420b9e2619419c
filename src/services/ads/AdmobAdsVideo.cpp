/*
 * Plays rewarded videos on the primary network and finds a substitute when none is loaded. A
 * request must pass the connection and click checks; it then plays the loaded video, or starts a
 * load and tries the fallback network and after that the primary interstitial. isRequestVideo
 * marks a request as under way and is cleared by the notices, the substitutes and the apology.
 */
#include "core/app/GameController.h"
#include "core/popups/ConfirmBox.h"
#include "core/text/Localization.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "rewards/quests/QuestDatabase.h"
#include "services/ads/AdUnits.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr Remote<bool> kOneRequestAtATime{"on_limit_request_video", false};
constexpr Remote<float> kRetryDelay{"time_reload_video", 10};

void Apologize(std::string_view key) {
    if (const auto box = ConfirmBox::Setup()) box->AddMessageYes(Localization::Get("s_noti"), Localization::Get(key));
    AdmobAds::isRequestVideo = false;
}

}  // namespace

void AdmobAds::ShowVideoReward(const Action& rewarded, const Action& actionNotLoadedVideo, const Action& actionClose,
                               ActionWatchVideo actionType) {
    // What a video pays is saved with the frame in which it pays, whether or not the feature's own values ask for it.
    const Action actionReward{this, [rewarded] {
                                  rewarded();
                                  Host().prefs.Flush();
                              }};
    // Unlike the interstitial cap this one is exclusive: at 3, the third click already blocks. The
    // player gets the same message as when offline.
    if (!Host().device.IsReachable() || amountVideoRewardClick() >= GameController::Instance()->capingVideoReward) {
        return Apologize("s_NoConnect");
    }
    // With the remote switch on, a second tap during a request is dropped without a message or a
    // callback.
    if (kOneRequestAtATime() && isRequestVideo) return;
    isRequestVideo = true;

    if (IsLoadedVideoReward()) {
        ShowLoadedVideo({actionReward, actionClose});
    } else {
        RequestRewardBasedVideo(Config::Admob_Reward_ID());
        // With no substitute either, the player gets the apology and the watch event is not
        // logged.
        if (!ShowVideoSubstitute(actionReward, actionNotLoadedVideo)) return Apologize("s_TryAgain");
    }
    AnalyticsController::LogWatchVideo(actionType);
}

bool AdmobAds::IsLoadedVideoReward() const { return Network().IsLoaded(AdFormat::Rewarded); }

void AdmobAds::RequestRewardBasedVideo(const std::string& id) {
    Network().Load(AdFormat::Rewarded, id, AdCallback{this, &AdmobAds::OnVideoLoadNotice});
}

void AdmobAds::ShowLoadedVideo(VideoRequest request) {
    // The listener owns a mutable copy of the request, so what OnVideoNotice changes in it still
    // holds at the next notice.
    const AdCallback listener{this, [this, request](AdEvent event) mutable { OnVideoNotice(event, request); }};
    Network().Show(AdFormat::Rewarded, listener);
}

bool AdmobAds::ShowVideoSubstitute(const Action& actionReward, const Action& actionNotLoadedVideo) {
    // When the fallback has nothing to show, it has run actionNotLoadedVideo itself before
    // returning false.
    if (ironsourceController->ShowRewardedVideo(actionNotLoadedVideo, actionReward)) return true;
    if (!IsShowInterstitial()) return false;

    // The reward stands even when the interstitial turns out not to be allowed.
    actionReward();
    isRequestVideo = false;
    QuestDatabase::UpdateQuest(QuestEnum::Watch_X_Video, 1);
    ShowInterstitial();
    return true;
}

void AdmobAds::OnVideoLoadNotice(AdEvent event) {
    isRequestVideo = false;
    if (event != AdEvent::FailedToLoad) return;
    Log::Debug("The rewarded video has failed to load");
    RetryLowUnit(isLoaded_rewardVideoLow, kRetryDelay(),
                 {this, [this] { RequestRewardBasedVideo(Config::Admob_Reward_ID_LOW()); }});
}

void AdmobAds::OnVideoNotice(AdEvent event, VideoRequest& request) {
    if (event == AdEvent::Rewarded) {
        RunOnce(request.actionRewardVideo);
        QuestDatabase::UpdateQuest(QuestEnum::Watch_X_Video, 1);
    } else if (event == AdEvent::LeftApp) {
        CountClick(amountVideoRewardClick);
    } else if (event == AdEvent::Closed) {
        // The request is emptied before its close action runs, so a later notice finds no actions
        // left in it.
        std::exchange(request, {}).actionClose();
        RequestRewardBasedVideo(Config::Admob_Reward_ID());
    }
    isRequestVideo = false;
}

}  // namespace game
