/*
 * Each frame the agent compares its object's position and the current map with what it remembers,
 * plans again when either differs, and then walks one stride along the stored path. Positions are
 * set through Place, which remembers the result, so the agent's own moves are not mistaken for
 * those of others. SetDestination, MoveBy and both frame hooks call Reground first, because it
 * fills `place`, which planning and walking dereference.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavMap.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(NavAgent);

void NavAgent::Bind(Fields& fields) {
    fields.Read("maxSpeed", maxSpeed);
    fields.Read("rotateSpeed", rotateSpeed);
    fields.Read("stoppingDistance", stoppingDistance);
}

void NavAgent::SetDestination(Vec2 goal, const Callback<bool>& handler) {
    destination = goal;
    onArrival = handler;
    Reground();
    Plan();
}

void NavAgent::Stop() {
    destination.reset();
    onArrival = {};
    path.clear();
    isPaused = false;
}

void NavAgent::MoveBy(Vec2 offset) {
    Reground();
    Place(map ? map->Graph().Slide(*place, *place + offset) : *place + offset);
    Plan();
}

void NavAgent::OnFrame() {
    CatchUp();
    if (!destination || isPaused || Time::Delta() <= 0) return;
    if (path.empty()) return Finish(false);

    const float left = PathLength(*place, path) - stoppingDistance;
    const float stride = std::max(maxSpeed, 0.f) * Time::Delta();
    // With 5 units of path and a stoppingDistance of 1, `left` is 4. If the path is already
    // shorter than the stoppingDistance, `left` is negative: Walk moves nothing and the agent
    // still arrives.
    const bool arrives = left <= stride + KeepOut::kTolerance;
    Walk(arrives ? left : stride);
    if (arrives) Finish(true);
}

void NavAgent::OnDeactivate() {
    Stop();
    place.reset();
}

void NavAgent::CatchUp() {
    if (Reground()) Plan();
}

/// Returns whether the object was moved by others, or the map replaced, since the agent last looked.
bool NavAgent::Reground() {
    const Vec2 position = GetObject().Position();
    const bool isSameMap = map == NavMap::Current();
    if (isSameMap && place == position) return false;

    map = NavMap::Current();
    std::optional<Vec2> ground = map ? map->Graph().OutOfMargin(position) : position;
    if (!ground) {
        // Deep in a wall the nearest ground may be on its far side, so the way that the object came is preferred.
        ground = isSameMap && place ? map->Graph().Slide(*place, position) : map->Graph().NearestWalkable(position);
    }
    Place(ground.value_or(position));
    return true;
}

void NavAgent::Place(Vec2 position) {
    if (position != GetObject().Position()) GetObject().SetPosition(position);
    // Read back from the object, because Reground compares exactly and any difference would count
    // as a move by others.
    place = GetObject().Position();
}

void NavAgent::Plan() {
    if (destination) path = map ? map->Graph().FindPath(*place, *destination) : std::vector{*destination};
}

void NavAgent::Walk(float distance) {
    constexpr float kRounding = 1e-5f;
    Vec2 position = *place;
    std::optional<float> heading;
    while (distance > 0 && !path.empty()) {
        const Vec2 leg = path.front() - position;
        if (Length(leg) > KeepOut::kTolerance) heading = Heading(leg);
        if (Length(leg) > distance + kRounding) {
            position += Normalized(leg) * distance;
        } else {
            position = path.front();
            path.erase(path.begin());
        }
        // The whole leg is subtracted even if only part was walked, which ends the loop. A
        // distance of 5 over legs of 3 and 4 leaves 2, goes 2 along the second, and drops to -2.
        distance -= Length(leg);
    }
    Place(position);

    if (!heading || rotateSpeed <= 0) return;
    const float rotation = GetObject().Rotation();
    const float turn = MoveTowards(0, DeltaAngle(rotation, *heading), rotateSpeed * Time::Delta());
    GetObject().SetRotation(DeltaAngle(0, rotation + turn));
}

void NavAgent::Finish(bool isReached) {
    // Copied because Stop clears it. Stop comes before the call, so a destination set by the
    // handler is not wiped.
    const Callback<bool> handler = onArrival;
    Stop();
    handler(isReached);
    (isReached ? onDestinationReached : onDestinationInvalid)();
}

}  // namespace engine
