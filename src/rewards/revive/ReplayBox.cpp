/*
 * Runs the revive offer from its set-up to the player's choice. `Setup` creates the box once and
 * prepares it anew for each offer, and `OnActivate` starts the countdown that holds back the close
 * button. Both ways to revive end in `ReplayAction`, which marks the box as retried and closes it.
 * `CloseBox` is the close action and declines unless that mark is set, so the mark has to precede
 * the closing.
 */
#include "rewards/revive/ReplayBox.h"

#include "core/app/GameController.h"
#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "core/util/Saturating.h"
#include "core/widgets/Motions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/shop/InappBox.h"
#include "rewards/end_game/EndGameBox.h"
#include "services/ads/AdmobAds.h"
#include "services/analytics/AnalyticsController.h"
#include "services/publisher/LevelStatistics.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr Remote<int> kGemsPerRevive{"gem_base_respawn", 2};
/// How often a hand has pointed at a way to revive.
constexpr Stored<int> kHintsGiven{"is_show_replay_frist"};
constexpr float kCountdownTime = 6;
constexpr float kPulseTime = 0.25f;

// Each revive in a level costs more than the last.
int RevivePrice(int revivesTaken) { return SaturatingMultiply(kGemsPerRevive(), revivesTaken + 1); }

// Endless mode goes on to its end-of-game box. Any other mode counts the level as given up and
// loads the home scene.
void Decline() {
    GamePlayController::Instance()->DeclineRevive();
    if (GameController::Instance()->gameMode == GameMode::Endless) {
        EndGameBox::Setup()->Show();
        return;
    }
    LevelStatistics::CountGiveUp(DataManager::CurrentLevel());
    Context::LoadLevelAsyn(Context::SceneName::HOME_SCENE, false);
}

}  // namespace

REGISTER_COMPONENT(ReplayBox);

Ref<ReplayBox> ReplayBox::Setup() {
    // `Init` runs only on creation, since the two revive buttons add their handlers and a second
    // run would add them again.
    if (CreateOnce(instance, PathTemplates::REPLAY_BOX)) instance->Init();
    if (instance) instance->InitState();
    return instance;
}

bool ReplayBox::Dismiss() {
    if (!instance || !instance->IsActive()) return false;
    // Without its close action the box closes and `CloseBox` does not decline. `InitState` sets
    // the action again for the next offer.
    instance->actionCloseBase = {};
    instance->Close();
    return true;
}

void ReplayBox::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("videoBtn", videoBtn);
    fields.Link("gemBtn", gemBtn);
    fields.Link("gemValueTxt", gemValueTxt);
    fields.Link("btnClose", btnClose);
    fields.Link("slideShow_1", slideShow_1);
    fields.Link("slideShow_2", slideShow_2);
    fields.Link("handVideo", handVideo);
    fields.Link("handGem", handGem);
}

void ReplayBox::OnActivate() {
    BaseBox::OnActivate();
    StartCountdown();
}

void ReplayBox::Init() {
    btnClose->onClick.Set(this, &ReplayBox::Close);
    videoBtn->onClick.Add(this, &ReplayBox::OnClickVideo);
    gemBtn->onClick.Add(this, &ReplayBox::OnClickGem);
}

void ReplayBox::InitState() {
    const int revivesTaken = GamePlayController::Instance()->numRespawned;
    // With a base of 2 gems the first revive costs 2, the second 4 and the third 6.
    valueGemRetry = RevivePrice(revivesTaken);
    gemValueTxt->text = std::to_string(valueGemRetry);
    isRetry = false;
    actionCloseBase = {this, &ReplayBox::CloseBox};
    if (revivesTaken > 0) {
        ShowLaterOffer();
    } else {
        ShowFirstOffer();
    }
}

// The hand appears in the first two such offers. At count 0 it points at the gems if the player
// can pay, and otherwise at the video; at count 1 it points at the video; from 2 on there is none.
// The video button pulses unless the hand points at the gems.
void ReplayBox::ShowFirstOffer() {
    const int hintsGiven = kHintsGiven();
    const bool givesHint = hintsGiven == 0 || hintsGiven == 1;
    const bool pointsAtGems = hintsGiven == 0 && DataManager::Gem() >= valueGemRetry;
    handGem->SetActive(pointsAtGems);
    handVideo->SetActive(givesHint && !pointsAtGems);
    if (givesHint) kHintsGiven.Set(hintsGiven + 1);
    if (!pointsAtGems) Pulse(videoBtn->GetObject(), 1.2f, kPulseTime);
}

void ReplayBox::ShowLaterOffer() {
    videoBtn->SetActive(false);
    gemBtn->GetObject().SetLocalPosition({1, 1});
    Pulse(gemBtn->GetObject(), 1.1f, kPulseTime);
    handVideo->SetActive(false);
    handGem->SetActive(false);
}

void ReplayBox::StartCountdown() {
    const auto showTimeLeft = [this](float share) {
        slideShow_1->SetScale({share, 1});
        slideShow_2->SetScale({share, 1});
    };
    // A countdown left from an earlier showing would go on scaling the same bars and button.
    countdown.Kill();
    showTimeLeft(1);
    btnClose->GetObject().SetScale(0);
    // The share falls from 1 to 0 in six seconds and narrows both bars, being about 0.5 after
    // three if the tween is linear. Only then does the close button grow from nothing. Running out
    // declines nothing by itself. Unscaled time keeps it moving while the game's time is slowed or
    // stopped.
    countdown = Tween::Value(1, 0, kCountdownTime, {this, showTimeLeft})
                    .Then(Tween::Scale(btnClose->GetObject(), 1, 0.3f))
                    .Unscaled();
}

void ReplayBox::OnClickGem() {
    // Too few gems open the shop and leave this box as it is, so the offer still stands.
    if (DataManager::Gem() < valueGemRetry) {
        InappBox::Setup(TypeItem::Gem)->Show();
        return;
    }
    ReplayAction();
    DataManager::AddGem(SaturatingMultiply(valueGemRetry, -1), true);
    AnalyticsController::LogSpentGem(valueGemRetry, Reason::Respawn);
}

void ReplayBox::OnClickVideo() {
    AdmobAds::Instance()->ShowVideoReward({this, &ReplayBox::ReplayAction}, {},
                                          {this, [] { Log::Debug("Skip video"); }}, ActionWatchVideo::Replay);
}

void ReplayBox::ReplayAction() {
    if (!IsOpen()) return;  // A video may reward after the player has chosen otherwise.
    isRetry = true;
    GamePlayController::Instance()->RetryLevel();
    Close();
}

void ReplayBox::CloseBox() {
    // An object on its way to destruction must neither decline the revive nor load a scene.
    if (Scene::Instance().IsDoomed(GetObject())) return;
    Log::Debug("================isRetry {}", isRetry);
    if (!isRetry) Decline();
    PlaySfx(&MusicManager::sfxClickButton);
}

}  // namespace game
