#pragma once

#include <vector>

#include "gameplay/enemies/PointEnemy.h"

namespace game {

/// Where one guard may patrol: over all the level's points, or for a while over those around the player.
class PatrolRoute {
public:
    using Points = std::vector<Ref<PointEnemy>>;

    /// Takes the children of a level's `parPoints`.
    void Init(const Object& parPoints);

    /// Gives up the reserved point, and reserves a random free one, or any one when none is free.
    /// Empty in a level without points.
    Ref<PointEnemy> getCurPoint();
    void FreeCurPoint() const;

    /// Keeps to the `numPoint` points nearest to `curPos` until `AgeSearchArea` has used the area up.
    void SetListCurPoint(Vec2 curPos, std::size_t numPoint);
    void AgeSearchArea(float seconds);

    /// Those of `listCurPoint` that nobody has reserved.
    Points FreePoints() const;

private:
    static constexpr float timeRandomPointNew = 10;

    Points TPoints;
    Points listCurPoint;
    Ref<PointEnemy> curPoint;
    float timeMoveNewPos = 0;
    bool isSetNewPos = false;
};

}  // namespace game
