/*
 * Sweeps the light from side to side until the player enters its cone, then turns the head after
 * him. Each sweep ends by starting the next, and its updates run CheckDetect; a sighting replaces
 * the sweep with turns of LookAtPlayer, which go back to RotateCamera once one ends without him in
 * view.
 */
#include "gameplay/enemies/CameraObject.h"

#include "core/audio/MusicManager.h"
#include "gameplay/scene/GamePlayController.h"

namespace game {
namespace {

constexpr float kFollowDegreesPerSecond = 300;

}  // namespace

REGISTER_COMPONENT(CameraObject);

void CameraObject::Bind(Fields& fields) {
    Watcher::Bind(fields);
    fields.Link("cameraObject", cameraObject);
}

void CameraObject::RotateCamera() {
    SetColorLight(kYellow);
    Tween::RotateLocal(*cameraObject, countRotate % 2 == 0 ? kSweepAngle : -kSweepAngle, countRotate == 0 ? 2 : 8)
        .OnUpdate(this, &CameraObject::CheckDetect)
        .OnComplete(this, [this] {
            // Counted first, since an odd count turns to the other side.
            ++countRotate;
            RotateCamera();
        });
}

void CameraObject::CheckDetect() {
    const bool isSeen = CheckHitPlayer();
    if (isSeen) {
        SetColorLight(kRed);
        GamePlayController::Instance()->CallDetectPlayer(GetObject().Position(), PlayerPosition());
        LookAtPlayer();
        countRotate = 0;
        if (!isAlramSound) PlaySfx(&MusicManager::sfxAlram);
    }
    isAlramSound = isSeen;
}

void CameraObject::LookAtPlayer() {
    Tween::KillAll(*cameraObject);
    const float target = Heading(PlayerPosition() - cameraObject->Position());
    // A turn of 150 degrees takes half a second.
    const float seconds = std::abs(DeltaAngle(cameraObject->Rotation(), target)) / kFollowDegreesPerSecond;
    Tween::Rotate(*cameraObject, target, seconds).With(Ease::Linear).OnComplete(this, [this] {
        CheckHitPlayer() ? LookAtPlayer() : RotateCamera();
    });
}

}  // namespace game
