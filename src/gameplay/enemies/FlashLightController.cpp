/*
 * Works out what an object can see past obstacles, in two independent ways. A routine refills
 * `visibleTargets` at intervals, using a circle query, an angle test and a raycast. Each late
 * frame, a fan of rays traces the outline of the view, adds points where neighbouring rays
 * disagree, and turns the result into a mesh in the object's own coordinates.
 */
#include "gameplay/enemies/FlashLightController.h"

#include "engine/physics/Physics.h"

namespace game {
namespace {

// The sign flips because angles here turn clockwise, against the sense of object rotations.
Vec2 DirFromAngle(float angleInDegrees) { return Facing(-angleInDegrees); }

}  // namespace

REGISTER_COMPONENT(FlashLightController);

void FlashLightController::Bind(Fields& fields) {
    fields.Require("viewRadius", viewRadius);
    fields.Require("viewAngle", viewAngle);
    fields.Read("targetMask", targetMask);
    fields.Read("obstacleMask", obstacleMask);
    fields.Read("meshResolution", meshResolution);
    fields.Read("edgeResolveIterations", edgeResolveIterations);
    fields.Read("edgeDstThreshold", edgeDstThreshold);
    fields.Read("maskCutawayDst", maskCutawayDst);
    fields.Link("viewMeshFilter", viewMesh);
}

Routine FlashLightController::FindTargetsWithDelay(float delay) {
    while (true) {
        co_await Seconds(delay);
        FindVisibleTargets();
    }
}

void FlashLightController::FindVisibleTargets() {
    visibleTargets.clear();
    const Vec2 eye = GetObject().Position();
    for (const Hit& target : Physics::OverlapCircle(eye, viewRadius, targetMask)) {
        const Vec2 toTarget = target.object->Position() - eye;
        // Half the angle lies on each side: with 90, a target 45 degrees off is already out.
        if (AngleBetween(GetObject().Up(), toTarget) >= viewAngle / 2) continue;
        // The ray ends at the target's position, so a wall behind it does not hide it.
        if (!Physics::Raycast(eye, toTarget, Length(toTarget), obstacleMask)) visibleTargets.push_back(target.object);
    }
}

void FlashLightController::DrawFieldOfView() const {
    viewMesh->vertices = {Vec2{}};
    viewMesh->triangles.clear();
    for (const Vec2& point : Outline()) {
        const int index = static_cast<int>(viewMesh->vertices.size());
        const Vec2 local = Rotated(point - GetObject().Position(), -GetObject().Rotation());
        viewMesh->vertices.push_back(local + Vec2{0, maskCutawayDst});
        // Vertex 0 is the eye, and each outline point after the first closes a triangle with its
        // predecessor: three points give 0-1-2 and 0-2-3.
        if (index > 1) viewMesh->triangles.insert(viewMesh->triangles.end(), {0, index - 1, index});
    }
}

std::vector<Vec2> FlashLightController::Outline() const {
    // At least one step, as the loop divides by this. An angle of 90 at 0.1 rays per degree gives
    // 9 steps, so 10 rays from -45 to 45.
    const float steps = std::max(std::round(viewAngle * meshResolution), 1.f);
    std::vector<Vec2> points;
    ViewCastInfo last;
    for (float step = 0; step <= steps; ++step) {
        const ViewCastInfo cast = ViewCast(-GetObject().Rotation() + viewAngle * (step / steps - 0.5f));
        if (step > 0 && IsEdgeBetween(last, cast)) {
            const EdgeInfo edge = FindEdge(last, cast);
            // `pointA` lies on the side of the previous ray, so this order keeps the outline
            // sweeping one way.
            if (edge.pointA) points.push_back(*edge.pointA);
            if (edge.pointB) points.push_back(*edge.pointB);
        }
        points.push_back(cast.point);
        last = cast;
    }
    return points;
}

FlashLightController::ViewCastInfo FlashLightController::ViewCast(float globalAngle) const {
    const Vec2 eye = GetObject().Position();
    const Vec2 direction = DirFromAngle(globalAngle);
    const std::optional<Hit> hit = Physics::Raycast(eye, direction, viewRadius, obstacleMask);
    const float distance = hit ? hit->distance : viewRadius;
    return {hit.has_value(), eye + direction * distance, distance, globalAngle};
}

bool FlashLightController::IsEdgeBetween(const ViewCastInfo& a, const ViewCastInfo& b) const {
    // Two hits also have an edge between them if one obstacle stands far enough behind the other.
    return a.hit != b.hit || std::abs(a.dst - b.dst) > edgeDstThreshold;
}

// Halves the angle between two rays each round: 10 degrees shrink to 0.625 after four. A side that
// never moves leaves its point empty, and the caller's own ray bounds it.
FlashLightController::EdgeInfo FlashLightController::FindEdge(const ViewCastInfo& minViewCast,
                                                              const ViewCastInfo& maxViewCast) const {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    EdgeInfo edge;
    for (int round = 0; round < edgeResolveIterations; ++round) {
        const ViewCastInfo middle = ViewCast((minAngle + maxAngle) / 2);
        const bool isPastEdge = IsEdgeBetween(minViewCast, middle);
        (isPastEdge ? maxAngle : minAngle) = middle.angle;
        (isPastEdge ? edge.pointB : edge.pointA) = middle.point;
    }
    return edge;
}

}  // namespace game
