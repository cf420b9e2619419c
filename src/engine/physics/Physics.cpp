/*
 * Answers ray, circle and area queries over the live colliders, and drives their contacts. The
 * casts share CastAll and differ in the test that they hand it. Add and Teleport queue colliders
 * in `placed`; StartSweeps, which Step runs first, gives these a new sweep start and empties the
 * queue. Step then has the ContactFinder go over the colliders and reports each contact to both
 * sides.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Fault.h"
#include "engine/scene/Object.h"

namespace engine {

// `cast` gives the fraction of `path` at which a shape is met, or nothing. The swept area merely
// narrows down the shapes to try.
template <class Cast>
std::vector<Hit> Physics::CastAll(const Rect& start, Vec2 path, LayerMask mask, Cast cast) const {
    const Rect area = Swept(start, path);
    std::vector<Hit> hits;
    std::vector<Shape> shapes;
    for (const Collider* collider : colliders) {
        if (!mask.Has(collider->GetObject().layer)) continue;
        shapes.clear();
        collider->CollectShapes(area, shapes);
        std::optional<float> first;
        for (const Shape& shape : shapes) KeepEarlier(first, cast(shape));
        // With a path of (6, 8), which is 10 long, and a first touch at 0.25, the point is the
        // start's centre + (1.5, 2) and the distance 2.5.
        if (first) hits.push_back({&collider->GetObject(), start.Center() + path * *first, Length(path) * *first});
    }
    // Stable, so that equal distances keep the order of `colliders`, where the longest live comes
    // first.
    std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::optional<Hit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    const Vec2 path = Normalized(direction) * distance;
    const auto hits = Instance().CastAll({origin, origin}, path, mask,
                                         [&](const Shape& shape) { return shape.Raycast(origin, path); });
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Hit> Physics::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    const Shape circle = Shape::Circle(origin, radius);
    const Vec2 path = Normalized(direction) * distance;
    return Instance().CastAll(circle.Bounds(), path, mask,
                              [&](const Shape& shape) { return circle.Cast(path, shape); });
}

std::vector<Hit> Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    return CircleCastAll(center, radius, {}, 0, mask);
}

std::vector<Shape> Physics::ShapesIn(const Rect& area, LayerMask mask) {
    std::vector<Shape> shapes;
    for (const Collider* collider : Instance().colliders) {
        if (mask.Has(collider->GetObject().layer)) collider->CollectShapes(area, shapes);
    }
    return shapes;
}

void Physics::Teleport(Object& object, Vec2 position) {
    object.SetPosition(position);
    // Without a new start the next sweep would run from the old place to the new one.
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) Instance().placed.push_back(collider);
}

void Physics::Add(Collider& collider) {
    // Counting starts at 1, which leaves 0 to mark a removed collider.
    collider.serial = ++lastSerial;
    colliders.push_back(&collider);
    placed.emplace_back(&collider);
}

void Physics::Remove(Collider& collider) {
    collider.serial = 0;
    std::erase(colliders, &collider);
}

void Physics::StartSweeps() {
    for (const Ref<Collider>& collider : placed) {
        // Remove leaves the queue alone, so an entry may no longer be live.
        if (collider && collider->IsLive()) collider->sweepStart = collider->Bounds().Center();
    }
    placed.clear();
}

// No collider is freed before the end of the frame, whatever the callbacks do.
void Physics::Step() {
    StartSweeps();
    for (const Contact& contact : contacts.Step(colliders)) {
        Deliver(contact, *contact.older, *contact.newer);
        Deliver(contact, *contact.newer, *contact.older);
    }
}

void Physics::Deliver(const Contact& contact, const Collider& receiver, const Collider& other) {
    const auto& components = receiver.GetObject().Components();
    // The count is taken first, so a component that a callback adds is not told of this contact.
    // Holds is asked again before each component, since an earlier callback may have ended the
    // contact.
    for (std::size_t i = 0, count = components.size(); i < count && ContactFinder::Holds(contact); ++i) {
        Component& component = *components[i];
        if (!component.IsLive()) continue;
        Contain([&] {
            switch (contact.phase) {
                case Contact::Phase::Enter: return component.OnContactEnter(other.GetObject());
                case Contact::Phase::Stay: return component.OnContactStay(other.GetObject());
                case Contact::Phase::Exit: return component.OnContactExit(other.GetObject());
            }
        });
    }
}

}  // namespace engine
