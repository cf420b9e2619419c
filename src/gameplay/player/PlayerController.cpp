/*
 * Runs the player's life in a level: appearing, taking damage, dying and coming back. Init
 * prepares the state and sends the figure running to the start, where OnAppeared hands over
 * control. HitDam lowers the health and may start the Die routine, which ends in a retry or game
 * over, while RePlay cancels that routine and revives the player on the spot behind a short
 * shield. The state changes go through ChangeState, which plays an animation when the state
 * differs, or through ChangeAnim, which plays it without recording the state.
 */
#include "gameplay/player/PlayerController.h"

#include "core/app/DataContains.h"
#include "core/app/GameController.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "engine/physics/Physics.h"
#include "gameplay/levels/Level.h"
#include "gameplay/pickups/GamePool.h"
#include "gameplay/pickups/ItemDiamond.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/characters/DataPlayer.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr Remote<int> kLastFreeLevel{"free_level_spawn", 2};
constexpr Remote<int> kFirstLevelWithBoosts{"level_start_show_boots", 4};
constexpr float kShieldSeconds = 2.5f;
constexpr int kCoinsSpiltInEndless = 10;

/// On the first levels nobody dies.
bool IsFreeLevel() { return DataManager::CurrentLevel() <= kLastFreeLevel(); }

}  // namespace

REGISTER_COMPONENT(PlayerController);

void PlayerController::Bind(Fields& fields) {
    fields.LinkOwn(agent);
    fields.LinkOwn(collider);
    fields.LinkOwn(body);
    fields.Link("animPlayer", animPlayer);
    fields.Link("animDie", animDie);
    fields.Link("animAppear", animAppear);
    fields.Link("shield", shield);
    fields.Link("arrow", arrow);
    fields.Require("boxMask", boxMask);
    fields.Read("rangeMove", rangeMove);
}

void PlayerController::Init() {
    // Has to be set first, since SetNewState puts the arrow under it.
    controller = GamePlayController::Instance();
    SetNewState();
    AppearPlayer(false);
}

void PlayerController::SetNewState() {
    // Works on a copy of the table row, so that lost health does not stay in the table for the
    // next life.
    infoPlayer = std::make_shared<DataPlayerModle>(*Tables().dataPlayer->GetDataPlayer(PlayerId_InGame));
    maxHp = infoPlayer->Hp;
    agent->maxSpeed = speedBase = infoPlayer->speedMove;
    isCanMove = true;
    isDie = false;
    isFollowEnemy = false;
    ChangeState(PlayerState::idle);

    SetActive(true);
    animPlayer->SetActive(true);
    animDie->SetActive(false);
    // Divides by maxHp, so it must follow the lines that set it.
    SetColor(Hp(), isStealthy);
    collider->SetEnabled(true);
    arrow->SetParent(controller->GetObject());
}

void PlayerController::AppearPlayer(bool isReAppear) { StartRoutine(Appear(isReAppear)); }

Routine PlayerController::Appear(bool isReAppear) {
    // The player may be ready before the level has been created, and the start position comes from
    // the level.
    co_await Until([this] { return static_cast<bool>(controller->currentLevel); });
    const Vec2 start = controller->currentLevel->posStart->Position();
    // A wall turn still under way would work against the rotation set below.
    wallTurn.Kill();
    Physics::Teleport(GetObject(), start - Vec2{0, 1});
    GetObject().SetRotation(0);
    // After `StopMove` the state may still be `run` while the figure stands.
    curState = PlayerState::run;
    ChangeAnim(curState);
    agent->SetDestination(start, {this, [this, isReAppear] { OnAppeared(isReAppear); }});
}

void PlayerController::OnAppeared(bool isReAppear) {
    isCanMove = true;
    ChangeState(PlayerState::idle);
    ShowAppearEffect();
    const bool isEndless = GameController::Instance()->gameMode == GameMode::Endless;
    // Endless offers boosts on a return but not on the first appearance; the other modes go by the
    // level number alone.
    if (isEndless ? isReAppear : DataManager::CurrentLevel() >= kFirstLevelWithBoosts()) BuyItemPlayer();
}

void PlayerController::StopMove() {
    isCanMove = false;
    agent->Stop();
    ChangeAnim(PlayerState::idle);
    StopPush();
}

float PlayerController::Hp() const { return infoPlayer->Hp; }

void PlayerController::HitDam(float dam) {
    // Further hits on a player without health change nothing, so several bullets landing together
    // cannot bring about a second death.
    if (isShield || Hp() <= 0 || controller->IsOver()) return;
    infoPlayer->Hp -= dam;
    SetColor(Hp(), isStealthy);
    // With 10 health, a hit of 4 leaves 6 and ends here, while a further hit of 8 leaves -2 and
    // goes on to the death.
    if (Hp() > 0 || IsFreeLevel()) return;

    // Set at once, before the routine gets under way, so watchers and hostages stop counting the
    // player as alive.
    isDie = true;
    if (!DieSequence.IsRunning()) DieSequence = StartRoutine(Die());
}

Routine PlayerController::Die() {
    Log::Debug("The player is dead !");
    agent->Stop();
    co_await Seconds(Time::Delta());

    collider->SetEnabled(false);
    ChangeAnim(PlayerState::die);
    animPlayer->SetActive(false);
    CreateItemPlayerEat();
    PlaySfx(&MusicManager::sfxPlayerDie);
    co_await Seconds(1);

    SetActive(false);
    if (IsFreeLevel()) {
        controller->RetryLevel();
    } else {
        controller->GameOver();
    }
}

void PlayerController::CreateItemPlayerEat() const {
    const auto coins = controller->itemsPlayerEat.find(TypeItem::Coin);
    // No coin entry means no spill, in Endless too, where the number is otherwise fixed at ten.
    if (coins == controller->itemsPlayerEat.end()) return;

    GamePool& pool = *GamePool::Instance();
    const bool isEndless = GameController::Instance()->gameMode == GameMode::Endless;
    for (int k = 0, count = isEndless ? kCoinsSpiltInEndless : coins->second; k < count; ++k) {
        const Vec2 place = Position() + Vec2{0.1f + 0.05f * static_cast<float>(k)};
        if (const Ref<Object> piece = pool.GetPooledObject(pool.itemDiamond, place, GetObject().Rotation())) {
            // These pieces lie still until GamePool::RemoveAllItemRetry sends them to the player.
            piece->Get<ItemDiamond>()->SetItem(false, false);
        }
    }
}

void PlayerController::StopDieSequence() {
    StopPush();
    StopAllRoutines();
}

void PlayerController::RePlay() {
    // Otherwise the rest of the death would hide the revived player and end the game.
    DieSequence.Stop();
    SetNewState();
    ShowAppearEffect();
    // An earlier countdown would take the new shield away too soon.
    TimeStartRePlaySequence.Stop();
    TimeStartRePlaySequence = StartRoutine(TimeStartRePlay(kShieldSeconds));
}

Routine PlayerController::TimeStartRePlay(float timeShowShield) {
    isShield = true;
    shield->SetActive(true);
    co_await Seconds(timeShowShield);
    StopTimeStartRePlaySequence();
}

// Serves both as the normal end of the countdown and as a way to cut it short, and so clears the
// flag and the picture together.
void PlayerController::StopTimeStartRePlaySequence() {
    TimeStartRePlaySequence.Stop();
    isShield = false;
    shield->SetActive(false);
}

void PlayerController::OnDeactivate() {
    StopPush();
    StopBoostTimers();
}

void PlayerController::ShowAppearEffect() {
    animAppear->SetActive(true);
    animAppear->Play("animtion0", 1);
}

void PlayerController::ChangeState(PlayerState state) {
    // The exchange returns the old state, so asking for the current one again does not restart its
    // animation.
    if (std::exchange(curState, state) != state) ChangeAnim(state);
}

void PlayerController::ChangeAnim(PlayerState state) {
    switch (state) {
        case PlayerState::idle: animPlayer->Stand(); return CheckRotateWall();
        case PlayerState::run: return animPlayer->Run();
        case PlayerState::atk: return animPlayer->Slash();
        // Death is drawn by a separate figure, which is why Die hides animPlayer and SetNewState
        // swaps them back.
        case PlayerState::die: animDie->SetActive(true); return animDie->Play("player", 1);
    }
}

void PlayerController::SetColor(float curHp, bool isInvisible) {
    // Lost health drains green and blue, turning the figure red: 50 of 100 gives 127.5, cut to 127
    // of 255. The clamp keeps health below zero from giving a negative tint.
    const float health = std::trunc(Clamp01(curHp / maxHp) * 255) / 255;
    animPlayer->SetTint({1, health, health, isInvisible ? 128.f / 255 : 1});
}

}  // namespace game
