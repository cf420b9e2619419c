/*
 * Runs a guard's life from setup through its think steps to its death. `Init` loads its table row,
 * hooks the ends of its walks to `MoveRandom` and asks for the first state. After that,
 * `RequestState` only leaves a note in `curState` and `changeState`; `Think` finds it on a later
 * frame and starts the matching routine. Death goes through `WasKilled`, which lets `Die` run
 * once, and `Die` removes the guard before it reports and pays.
 */
#include "gameplay/enemies/EnemyController.h"

#include "core/app/DataContains.h"
#include "core/audio/MusicManager.h"
#include "core/events/EventDispatcher.h"
#include "gameplay/enemies/CharacterAniCtr.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pickups/GamePool.h"
#include "gameplay/scene/GamePlayController.h"
#include "rewards/quests/QuestDatabase.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

// The time a chase may last without a sighting. `Chase` counts it in glances of 0.2 seconds, so 7
// allows about 35 of them.
constexpr Remote<int> kTimeChase{"time_chase", 7};
/// The frames from one think step to the next.
constexpr int interval = 5;

}  // namespace

void EnemyController::Bind(Fields& fields) {
    Watcher::Bind(fields);
    fields.LinkOwn(agent);
    fields.Require("ID_Enemy", ID_Enemy);
    fields.Read("isKillOnlyFont", isKillOnlyFont);
    fields.Read("defaultSpeed", defaultSpeed);
    fields.Read("timeTrackPlayer", timeTrackPlayer);
    fields.Read("timeDelayDetectPlayer", timeDelayDetectPlayer);
    fields.Read("timeDelayBeforeMove", timeDelayBeforeMove);
    fields.Read("delayBetweenPoints", delayBetweenPoints);
    fields.Read("disCanShot", disCanShot);
    fields.Read("disCanListen", disCanListen);
}

void EnemyController::LinkGuardParts(Fields& fields) {
    fields.Link("aniCtr", aniCtr);
    fields.Link("hoiCham", hoiCham);
    fields.Link("chamThan", chamThan);
    fields.Link("gun", gun);
}

void EnemyController::Init(int xDame) {
    coefficient = xDame;
    InitInfo();
    // An arrival and an invalid destination both lead to `MoveRandom`, which queues the next walk.
    agent->onDestinationReached.Add(this, &EnemyController::MoveRandom);
    agent->onDestinationInvalid.Add(this, &EnemyController::MoveRandom);
    route.Init(*GamePlayController::Instance()->currentLevel->parPoints);
    SetColorLight(kYellow);
    SetStateStart();
    isInited = true;
    RegisterListenerEvent();
}

void EnemyController::InitInfo() {
    data = Tables().dataEnemy->datas.at(ID_Enemy);
    aniCtr->Init(defaultSpeed);
}

// The Wander state only sets the pace and looks for the player. The walking comes from
// `MoveRandom`, so a start needs both.
void EnemyController::SetStateStart() {
    dynamicLight->RangeAngle = 80;
    RequestState(EnemyState::Wander);
    timeChase = static_cast<float>(kTimeChase());
    SetSpeed(1, 1);
    MoveRandom();
}

void EnemyController::RegisterListenerEvent() {
    RegisterListener(EventID::PLAYER_RESPAWN, {this, &EnemyController::OnPlayerReSpawn});
}

// A second request before the next think step replaces the first. Asking for the current state
// again starts its routine anew.
void EnemyController::RequestState(EnemyState state) {
    curState = state;
    changeState = true;
}

void EnemyController::Think() {
    // With an interval of 5, a request made on frame 11 is taken up on frame 15.
    if (Time::FrameCount() % interval == 0) AIEnemyLogic();
}

/// The marks stay upright, whatever has turned the guard in this frame.
void EnemyController::OnLateFrame() {
    for (const Ref<Object>& mark : {hoiCham, chamThan}) {
        if (mark && mark->IsActive()) mark->SetRotation(0);
    }
}

void EnemyController::AIEnemyLogic() {
    if (enemyBonusFolowPlayer || !changeState) return;
    if (curState == EnemyState::Wander) {
        agent->Resume();
        StartRoutine(Wander());
        aniCtr->SwitchWander();
    } else if (curState == EnemyState::Chase) {
        curTimeChase = 0;
        agent->Resume();
        StartRoutine(Chase());
        aniCtr->SwitchChasing();
    } else if (curState == EnemyState::Attack) {
        StartAttack();
    }
    // Cleared so that one request starts one routine, not another at each think step.
    changeState = false;
}

void EnemyController::SetSpeed(float timesDefault, float gait) {
    // With a default of 0.7, `SetSpeed(4, 0.75f)` moves the guard at 2.8 while the legs show 2.1.
    agent->maxSpeed = timesDefault * defaultSpeed;
    aniCtr->UpdateMoveSpeedAgent(gait * agent->maxSpeed);
}

void EnemyController::HideMarks() const {
    hoiCham->SetActive(false);
    chamThan->SetActive(false);
}

void EnemyController::EndLevel() {
    // Every later `SetSpeed` multiplies this, so a routine that is still running cannot set the
    // guard moving again.
    defaultSpeed = 0;
    curState = EnemyState::Wander;
    agent->maxSpeed = 0;
}

void EnemyController::LeaveLevel() {
    std::erase(GamePlayController::Instance()->listEnemies, Ref<EnemyController>{this});
    SetActive(false);
}

void EnemyController::OnPlayerReSpawn() {
    // This counts as an ordinary kill, with coins, reward and quest progress.
    if (IsActive() && IsPlayerNear(Position(), kReviveRadius)) WasKilled();
}

void EnemyController::WasKilled() {
    // `Die` deactivates the guard, so a second call ends here and nothing is paid twice.
    if (!IsActive()) return;
    curState = EnemyState::Die;
    Die();
}

void EnemyController::Die() {
    GamePool& pool = *GamePool::Instance();
    pool.GetPooledObject(pool.effectDie, Position(), GetObject().Rotation());
    // Off the list and inactive before the news goes out, so whoever handles the death finds the
    // guard already gone.
    std::erase(GamePlayController::Instance()->listEnemies, Ref<EnemyController>{this});
    SetActive(false);
    PushEventDie();
    pool.BurstCoins(Position(), Tables().dataEnemy->datas.at(ID_Enemy).coinKill);
    PlaySfx(&MusicManager::sfxEnemyDie);
}

void EnemyController::PushEventDie() const {
    GamePlayController& controller = *GamePlayController::Instance();
    controller.CallEnemyDie(Position(), false);
    controller.RewardKillEnemy(ID_Enemy);
    QuestDatabase::UpdateQuest(QuestEnum::Kill_X_Enemy, 1);
}

void EnemyController::OnDeactivate() { Tween::KillAll(GetObject()); }

}  // namespace game
