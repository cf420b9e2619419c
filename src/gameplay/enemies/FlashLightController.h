#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/effects/Mesh.h"
#include "engine/physics/LayerMask.h"

namespace game {

/// A field of view for any object: it lists the targets in sight, and keeps a mesh in the shape of what is seen.
/// Its angles turn clockwise from up.
class FlashLightController : public Component {
public:
    void Bind(Fields& fields) override;

    std::vector<Ref<Object>> visibleTargets;

protected:
    void OnBegin() override { StartRoutine(FindTargetsWithDelay(0.2f)); }
    void OnLateFrame() override { DrawFieldOfView(); }

private:
    struct ViewCastInfo {
        bool hit = false;
        Vec2 point;
        float dst = 0;
        float angle = 0;
    };

    /// The points on either side of an obstacle's edge, where the search has found closer ones.
    struct EdgeInfo {
        std::optional<Vec2> pointA;
        std::optional<Vec2> pointB;
    };

    Routine FindTargetsWithDelay(float delay);
    void FindVisibleTargets();
    void DrawFieldOfView() const;
    std::vector<Vec2> Outline() const;
    ViewCastInfo ViewCast(float globalAngle) const;
    bool IsEdgeBetween(const ViewCastInfo& a, const ViewCastInfo& b) const;
    EdgeInfo FindEdge(const ViewCastInfo& minViewCast, const ViewCastInfo& maxViewCast) const;

    float viewRadius = 0;
    float viewAngle = 0;
    LayerMask targetMask;
    LayerMask obstacleMask;
    /// Rays per degree.
    float meshResolution = 1;
    int edgeResolveIterations = 0;
    float edgeDstThreshold = 0;
    float maskCutawayDst = 0.1f;
    Ref<Mesh> viewMesh;
};

}  // namespace game
