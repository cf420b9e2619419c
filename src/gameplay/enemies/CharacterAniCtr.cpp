/*
 * Matches a guard's body clips, legs and sway to his movement. OnFrame compares positions to tell
 * whether he really moves, whatever his state says, and sets the sway and the pace of the legs
 * accordingly. The Switch methods choose the body's clip and whether the legs walk, except that a
 * brake keeps the legs still until its time is up.
 */
#include "gameplay/enemies/CharacterAniCtr.h"

namespace game {
namespace {

constexpr float _rangeBodyMotion = 3;
constexpr float _speedMotionBody = 0.2f;
constexpr int kOwnSetting = Playhead::kOwnSetting;

}  // namespace

REGISTER_COMPONENT(CharacterAniCtr);

void CharacterAniCtr::Bind(Fields& fields) {
    fields.Link("dragonCtr", dragonCtr);
    fields.Link("footAniCtr", footAniCtr);
}

void CharacterAniCtr::OnBegin() {
    prevPos = GetObject().Position();
    const auto swayTo = [this](float angle) { return Tween::RotateLocal(GetObject(), angle, _speedMotionBody); };
    // 3 degrees one way, back, 3 the other way and back, in 0.8 seconds at the natural rate.
    seqBodyMotion = swayTo(-_rangeBodyMotion).Then(swayTo(0)).Then(swayTo(_rangeBodyMotion)).Then(swayTo(0));
    seqBodyMotion.Loops(Tween::kForever);
}

void CharacterAniCtr::OnFrame() {
    const Vec2 position = GetObject().Position();
    // A patrol speed of 0.35 gives a `mulDis` of 0.5, so a step under 0.005 in a frame counts as
    // standing.
    const bool isMoving = Distance(prevPos, position) >= 0.01f * mulDis;
    prevPos = position;
    SetBodyMotion(isMoving);
    if (isMoving) return UpdateMoveSpeedAgent(curSpeedAgent);
    footAniCtr->SetFloat("moveSpeed", 0);
}

void CharacterAniCtr::UpdateMoveSpeedAgent(float speed) {
    curSpeedAgent = speed;
    footAniCtr->SetFloat("moveSpeed", speed / _baseSpeedAgent);
    seqBodyMotion.SetTimeScale(speed / _baseSpeedAgent);
}

void CharacterAniCtr::SetBodyMotion(bool isMotion) const {
    // Called each frame, so it acts only on a change; otherwise the sway would be rewound over and
    // over while he stands.
    if (isMotion == seqBodyMotion.IsPlaying()) return;
    isMotion ? seqBodyMotion.Play() : seqBodyMotion.Rewind();
}

Routine CharacterAniCtr::Braking(float time) {
    footAniCtr->SetBool("walking", false);
    _isBraked = true;
    co_await Seconds(time);
    _isBraked = false;
    // The state may have changed during the wait while Switch left the legs alone, so they are set
    // here.
    if (curState != EnemyState::Idle) footAniCtr->SetBool("walking", true);
}

void CharacterAniCtr::SwitchAttacking(int loop, int atkId, bool isMove) {
    Switch(EnemyState::Attack, atkId < 0 ? "atk" : "atk" + std::to_string(atkId), loop, 1, isMove);
}

void CharacterAniCtr::SwitchIdle() { Switch(EnemyState::Idle, "idle", kOwnSetting, 1, false); }

void CharacterAniCtr::SwitchWander() {
    if (curState != EnemyState::Wander) Switch(EnemyState::Wander, "move", kOwnSetting, 0.5f, true);
}

void CharacterAniCtr::SwitchChasing() {
    if (curState != EnemyState::Chase) Switch(EnemyState::Chase, "move", kOwnSetting, 1.4f, true);
}

void CharacterAniCtr::Switch(EnemyState gait, std::string_view clip, int loop, float timeScale, bool isMove) {
    dragonCtr->Play(clip, loop);
    dragonCtr->timeScale = timeScale;
    if (!_isBraked) footAniCtr->SetBool("walking", isMove);
    curState = gait;
}

}  // namespace game
