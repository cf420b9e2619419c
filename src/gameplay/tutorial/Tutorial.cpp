/*
 * Plays a fixed sequence in which `indexPos` decides where the next tap must land. `OnFrame`
 * compares a press with `AwaitedTap`, and `RunStep` hides the marker and sends the player off.
 * `indexPos` changes only in the arrival callbacks, which also show the next marker and caption.
 * The second guard's step begins when that guard has reached its place, not when the player has.
 * The last kill leads to `Finish` after a delay, and both that and the skip button can leave the
 * scene.
 */
#include "gameplay/tutorial/Tutorial.h"

#include "core/app/Constants.h"
#include "core/app/GameController.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/routine/Timer.h"
#include "engine/ui/Button.h"
#include "gameplay/pickups/GamePool.h"
#include "gameplay/player/PlayerFigure.h"
#include "gameplay/tutorial/EnemyTutorial.h"
#include "gameplay/tutorial/TutorialGuide.h"
#include "home/play/Energy.h"
#include "rewards/end_game/EndGameBox.h"
#include "services/ads/AdmobAds.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

// When this is on, a finished tutorial goes straight to the level scene without the end box.
constexpr Remote<bool> kEndsLikeSkip{"done_level_tut_to_skip", false};
// Measured in the world from the awaited point, so a press 0.5 away counts and one 1.0 away does
// nothing.
constexpr float kTapRadius = 0.8f;
/// Where two bodies touch.
constexpr float kStrikingDistance = 0.4f;
constexpr int kCoinsPerKill = 10;

void ShowPuff(Vec2 position) { GamePool::Instance()->GetPooledObject(GamePool::Instance()->effectDie, position); }

}  // namespace

REGISTER_COMPONENT(Tutorial);

void Tutorial::Bind(Fields& fields) {
    fields.Link("enemies", enemies);
    // The steps index the list directly: entry 0 is the guard attacked first, entry 1 the one that
    // walks to `pos2`.
    if (enemies.size() != 2) fields.Fail("the tutorial needs two enemies");
    fields.Link("player", player);
    // The same field gives both the object, for its position, and the agent on it, for walking.
    fields.Link("player", agent);
    fields.Link("figure", figure);
    fields.Link("guide", guide);
    fields.Link("posStart", posStart);
    fields.Link("pos1", pos1);
    fields.Link("pos2", pos2);
    fields.Link("limitLeft", limitLeft);
    fields.Link("limitRight", limitRight);
    fields.Link("limitUp", limitUp);
    fields.Link("limitDown", limitDown);

    Ref<Button> skipBtn;
    fields.Link("skipBtn", skipBtn);
    skipBtn->onClick.Add(this, &Tutorial::OnClickSkip);
}

// The last tap is awaited at `pos2` itself, because its step starts only once the second guard
// stands there.
std::optional<Vec2> Tutorial::AwaitedTap() const {
    switch (indexPos) {
        case Step::FirstGuard: return enemies[0]->Position();
        case Step::Cover: return pos1->Position();
        case Step::SecondGuard: return pos2->Position();
        default: return std::nullopt;
    }
}

Rect Tutorial::Limits() const {
    // Each marker supplies one coordinate only: left and down make the minimum corner, right and
    // up the maximum.
    return {{limitLeft->Position().x, limitDown->Position().y}, {limitRight->Position().x, limitUp->Position().y}};
}

void Tutorial::OnCreate() {
    instance = this;
    // One unit below the start, which leaves `WalkIn` a way to go.
    player->SetPosition(posStart->Position() - Vec2{0, 1});
}

void Tutorial::OnBegin() {
    BaseScenes::OnBegin();
    StartRoutine(WalkIn());
    GameController::Instance()->isSceneGamePlay = true;
    AdmobAds::Instance()->DestroyBanner();
}

void Tutorial::OnFrame() {
    BaseScenes::OnFrame();
    const Input& input = Input::Instance();
    const std::optional<Vec2> target = AwaitedTap();
    if (target && input.PointerDown() && Distance(input.PointerInWorld(), *target) <= kTapRadius) RunStep(*target);
}

// No tap counts during this walk, because `indexPos` stays at `WalkIn` until `OnWalkedIn` changes
// it.
Routine Tutorial::WalkIn() {
    co_await Seconds(Time::Delta());
    Walk(posStart->Position(), 0, &Tutorial::OnWalkedIn);
}

void Tutorial::RunStep(Vec2 target) {
    guide->HideMarker();
    if (indexPos == Step::FirstGuard) Charge(*enemies[0], target, &Tutorial::OnFirstGuardReached);
    if (indexPos == Step::Cover) Walk(target, 0, &Tutorial::OnCoverReached);
    if (indexPos == Step::SecondGuard) Charge(*enemies[1], target, &Tutorial::OnSecondGuardReached);
}

void Tutorial::Walk(Vec2 target, float stoppingDistance, void (Tutorial::*onArrival)()) {
    figure->Run();
    // Set for every walk, because the agent would otherwise keep the distance of an earlier charge
    // and stop short of the cover.
    agent->stoppingDistance = stoppingDistance;
    agent->SetDestination(target, {this, [this, onArrival] {
                                       // Standing comes before the callback, since a callback that
                                       // kills starts the slash, which must come last.
                                       figure->Stand();
                                       (this->*onArrival)();
                                   }});
}

// The puff marks the guard as the charge starts. The player then stops 0.4 short of the target,
// where the bodies touch, instead of on top of it.
void Tutorial::Charge(const EnemyTutorial& dummy, Vec2 target, void (Tutorial::*onArrival)()) {
    ShowPuff(dummy.Position());
    Walk(target, kStrikingDistance, onArrival);
}

void Tutorial::Kill(EnemyTutorial& dummy) {
    figure->Slash();
    dummy.SetActive(false);
    // The routine runs on the tutorial and gets the position by value, so it needs nothing from
    // the guard, which is inactive by now.
    StartRoutine(ShowKill(dummy.Position()));
    PlaySfx(&MusicManager::sfxAtk2);
}

Routine Tutorial::ShowKill(Vec2 position) {
    ShowPuff(position);
    co_await Seconds(Time::Delta());
    GamePool::Instance()->BurstCoins(position, kCoinsPerKill, true);
}

void Tutorial::OnWalkedIn() {
    Log::Debug("Have to pos : {} {}", posStart->Position().x, posStart->Position().y);
    indexPos = Step::FirstGuard;
    guide->ShowMarker(enemies[0]->Position(), {-0.5f, -0.5f});
    guide->Say("s_tutorial_attack");
}

void Tutorial::OnFirstGuardReached() {
    Log::Debug("Have to pos 1 ");
    indexPos = Step::Cover;
    guide->ShowMarker(pos1->Position());
    guide->Say("s_tutorial_hide");
    Kill(*enemies[0]);
}

// No marker is shown here. The next one waits for `OnSecondGuardArrived`, so the player has to let
// the guard come first.
void Tutorial::OnCoverReached() {
    guide->Say("s_tutorial_wait");
    enemies[1]->WalkTo(pos2->Position(), {this, &Tutorial::OnSecondGuardArrived});
}

void Tutorial::OnSecondGuardArrived() {
    Log::Debug("Have to pos 2 ");
    indexPos = Step::SecondGuard;
    guide->ShowMarker(pos2->Position());
    guide->Say("s_tutorial_strike");
    // The guard shows its back to the player, who then strikes from behind.
    enemies[1]->TurnAwayFrom(player->Position());
}

void Tutorial::OnSecondGuardReached() {
    Log::Debug("Have to pos 3 ");
    indexPos = Step::Done;
    guide->Say("s_tutorial_done");
    Kill(*enemies[1]);
    Timer::Once(1, {this, &Tutorial::Finish});
}

void Tutorial::Finish() {
    // The player may have skipped in the last second.
    if (Context::IsChangingScene()) return;

    const GameMode mode = GameController::Instance()->gameMode;
    // Only these two modes store their level here; in another mode neither value is touched at
    // this point.
    if (mode == GameMode::Mission) DataManager::CurrentLevel.Set(1);
    if (mode == GameMode::Rescue) DataManager::CurrentLevelRescue.Set(1);
    if (kEndsLikeSkip()) return OnClickSkip();
    EndGameBox::Setup()->Show();
}

void Tutorial::OnClickSkip() {
    DataManager::CurrentLevel.Set(1);
    GameController::Instance()->isTutorial = false;
    Context::FadeTo(Constants::SceneGames);
    Energy::Spend(DataManager::EnergyForPlay());
}

}  // namespace game
