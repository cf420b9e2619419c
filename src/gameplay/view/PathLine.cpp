/*
 * Collects the corners of a path, smooths them into the line and sets the arrow on the last one.
 * Subclasses call `SetPointsToLine` whenever the line should follow the agent.
 */
#include "gameplay/view/PathLine.h"

#include "gameplay/view/LineSmoother.h"

namespace game {
namespace {

constexpr float kArrowTurnRate = 20;

}  // namespace

REGISTER_COMPONENT(ArcwispPoint);

void PathLine::Bind(Fields& fields) {
    fields.LinkOwn(line);
    fields.Read("isPlayer", isPlayer);
    fields.Read("lineSegmentSize", lineSegmentSize);
    fields.Read("lineWidth", lineWidth);
    // `SmoothLine` divides by this.
    if (lineSegmentSize <= 0) fields.Fail("lineSegmentSize must be above 0");
}

void PathLine::SetPointsToLine(const NavAgent& agent, Object& arrow) {
    // Points placed by hand also show only while the agent has a path. Without one the empty list
    // clears the line and hides the arrow.
    const std::vector<Vec2> corners = agent.HasPath() ? GetPoints(agent) : std::vector<Vec2>{};
    line->points = LineSmoother::SmoothLine(corners, lineSegmentSize);
    line->width = lineWidth;

    arrow.SetActive(corners.size() >= 2);
    if (corners.size() < 2) return;
    // The arrow takes the direction of the last straight leg, not of the curve, and needs two
    // corners for it.
    const float heading = Heading(corners.back() - corners[corners.size() - 2]);
    arrow.SetPosition(corners.back());
    // At 60 frames a second this closes a third of the remaining angle per frame.
    arrow.SetRotation(LerpAngle(arrow.Rotation(), heading, kArrowTurnRate * Time::Delta()));
}

std::vector<Vec2> PathLine::GetPoints(const NavAgent& agent) const {
    std::vector<Vec2> points;
    if (isPlayer) {
        points = agent.Path();
        // The line has to begin at the agent itself.
        points.insert(points.begin(), agent.GetObject().Position());
    } else {
        for (const auto& point : GetObject().GetAllInChildren<ArcwispPoint>()) {
            points.push_back(point->GetObject().Position());
        }
    }
    return points;
}

}  // namespace game
