#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMap;

/// Walks its object over the current `NavMap`, or in straight lines when there is none. Whatever else moves the object,
/// the agent has it back on walkable ground before the frame is drawn, and finds its way anew from there.
class NavAgent : public Component {
public:
    void Bind(Fields& fields) override;

    /// Replaces the last destination and its handler; a pause goes on. The path is there at once, but the outcome is
    /// only ever told in the agent's own frame, while it is not paused and time runs. So a handler never runs inside
    /// this call, and one that keeps asking for the impossible is answered once a frame.
    /// The handler, which learns whether the goal was reached, runs before the signal.
    void SetDestination(Vec2 goal, const Callback<bool>& handler = {});
    /// Forgets the destination and ends a pause. Nobody is told.
    void Stop();
    void Pause() { isPaused = true; }
    void Resume() { isPaused = false; }

    bool HasPath() const { return !path.empty(); }
    /// The points still ahead, the destination last.
    const std::vector<Vec2>& Path() const { return path; }

    /// Pushes the object, which slides along the walls that it meets.
    void MoveBy(Vec2 offset);

    float maxSpeed = 3.5f;
    /// Degrees a second at which the object's up axis turns along the path. At 0 it is never turned.
    float rotateSpeed = 0;
    /// How much of the path is left when the agent has arrived.
    float stoppingDistance = 0;

    Signal<> onDestinationReached;
    Signal<> onDestinationInvalid;

protected:
    void OnFrame() override;
    void OnLateFrame() override { CatchUp(); }
    void OnDeactivate() override;

private:
    void CatchUp();
    bool Reground();
    void Place(Vec2 position);
    void Plan();
    void Walk(float distance);
    void Finish(bool isReached);

    std::optional<Vec2> destination;
    Callback<bool> onArrival;
    std::vector<Vec2> path;
    bool isPaused = false;

    /// Where the agent last left its object, and on which map.
    std::optional<Vec2> place;
    Ref<NavMap> map;
};

}  // namespace engine
