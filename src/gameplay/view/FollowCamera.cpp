/*
 * Moves the camera a fraction of the way to the player in each late frame, towards a target
 * confined to the map. Nothing moves until `StartFollowing` or a subclass sets `isInited`, a
 * player exists and `Limits` returns a map.
 */
#include "gameplay/view/FollowCamera.h"

#include "engine/render/Screen.h"

namespace game {
namespace {

/// Of the way to the player, each frame.
constexpr float kFollowFraction = 0.05f;
// Half the height shown when the screen's aspect equals `wideAspect`.
constexpr float kSizeAtWideAspect = 4;

/// The lower bound wins where a map is smaller than the view.
float Confine(float value, float lower, float upper) { return std::max(lower, std::min(value, upper)); }

}  // namespace

void FollowCamera::Bind(Fields& fields) { fields.LinkOwn(myCamera); }

void FollowCamera::OnCreate() { Screen::Instance().onResize.Add(this, &FollowCamera::FitWideScreen); }

void FollowCamera::StartFollowing() {
    isInited = true;
    FitWideScreen();
    StartRoutine(SetStartCamera(true));
}

Routine FollowCamera::SetStartCamera(bool isSetPos) {
    co_await Until([this] { return static_cast<bool>(player); });
    if (isSetPos) MoveTowardsPlayer(1);
}

void FollowCamera::CheckMoveCamera() {
    if (isInited && player) MoveTowardsPlayer(kFollowFraction);
}

void FollowCamera::MoveTowardsPlayer(float fraction) {
    const std::optional<Rect> limits = Limits();
    if (!limits) return;

    // With aspect 0.5 and size 4 this is (2, 4), so on a map from -5 to 5 across, the centre stays
    // within -3 and 3.
    const Vec2 halfView = Vec2{Screen::Instance().Aspect(), 1} * myCamera->orthographicSize;
    const Vec2 lower = limits->min + halfView;
    const Vec2 upper = limits->max - halfView;
    const Vec2 target{Confine(player->Position().x, lower.x, upper.x), Confine(player->Position().y, lower.y, upper.y)};
    // A fraction of 1 jumps there, while 0.05 covers 0.5 of a distance of 10.
    GetObject().SetPosition(Lerp(GetObject().Position(), target, fraction));
}

void FollowCamera::FitWideScreen() {
    const float aspect = Screen::Instance().Aspect();
    // With `wideAspect` 0.73, an aspect of 1.46 gives size 2, which shows the same width as 0.73
    // does at size 4.
    if (aspect >= wideAspect) myCamera->orthographicSize = wideAspect / aspect * kSizeAtWideAspect;
}

}  // namespace game
