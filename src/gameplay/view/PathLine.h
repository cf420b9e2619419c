#pragma once

#include "core/Prelude.h"
#include "engine/effects/Line.h"
#include "engine/navigation/NavAgent.h"

namespace game {

/// A point of a line that is placed by hand.
class ArcwispPoint : public Component {};

/// Base of the lines that show where the player is going: a curve through the corners of the path, and an arrow at its
/// end. Without `isPlayer` the curve runs through the `ArcwispPoint`s below it instead.
class PathLine : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    /// Draws the way that `agent` still has to go, or nothing when it stands.
    void SetPointsToLine(const NavAgent& agent, Object& arrow);

    Ref<Line> line;

private:
    std::vector<Vec2> GetPoints(const NavAgent& agent) const;

    bool isPlayer = true;
    float lineSegmentSize = 0.15f;
    float lineWidth = 0.15f;
};

}  // namespace game
