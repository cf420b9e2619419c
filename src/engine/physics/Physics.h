#pragma once

#include <optional>
#include <vector>

#include "engine/base/Service.h"
#include "engine/physics/ContactFinder.h"

namespace engine {

struct Hit {
    Ref<Object> object;
    /// Where the ray's tip, or the circle's centre, had got to.
    Vec2 point;
    float distance = 0;
};

/// Knows the live colliders: it answers queries about them, and reports their contacts to their objects.
///
/// A query sees every collider, triggers too, where it is and on the layer that it is on at that moment.
///
/// For contacts each collider is *swept* in a straight line from where it stood in the last step, so nothing is too
/// fast to hit. A collider that has just become live, or was teleported, starts its sweep where it stands when the next
/// `OnFrame` of any component, or else the next step, begins. So whoever activates an object may still place it, and a
/// bullet that then moves itself is swept from the muzzle.
class Physics : public Service<Physics> {
public:
    /// The nearest hit. A ray that starts inside a collider hits it at once. `direction` may have any length.
    static std::optional<Hit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);

    /// One hit for each collider that the circle touches on its way: the nearest first, and of equals the one that has
    /// been live longer. Without a direction the circle stays where it is.
    static std::vector<Hit> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask);
    static std::vector<Hit> OverlapCircle(Vec2 center, float radius, LayerMask mask);

    /// The shapes that may reach into `area`.
    static std::vector<Shape> ShapesIn(const Rect& area, LayerMask mask);

    /// Moves the object, with all below it, without touching what lies on the way.
    static void Teleport(Object& object, Vec2 position);

private:
    friend class Collider;
    friend class Engine;

    void Add(Collider& collider);
    void Remove(Collider& collider);

    void StartSweeps();
    void Step();
    static void Deliver(const Contact& contact, const Collider& receiver, const Collider& other);

    template <class Cast>
    std::vector<Hit> CastAll(const Rect& start, Vec2 path, LayerMask mask, Cast cast) const;

    /// In the order in which they became live.
    std::vector<Collider*> colliders;
    /// Those whose sweep has yet to start.
    std::vector<Ref<Collider>> placed;
    std::uint64_t lastSerial = 0;
    ContactFinder contacts;
};

}  // namespace engine
