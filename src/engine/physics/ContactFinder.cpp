/*
 * Sweeps the colliders along the way they came since the last step, tests triggers against the
 * layers they touch, and compares the pairs found with those of the step before to tell Enter,
 * Stay and Exit. `sweepStart` and `together` carry the state from one step to the next.
 */
#include "engine/physics/ContactFinder.h"

#include <tuple>
#include <utility>

#include "engine/scene/Object.h"

namespace engine {

std::vector<Contact> ContactFinder::Step(std::span<Collider* const> colliders) {
    for (auto& layer : layers) layer.clear();
    for (Collider* collider : colliders) {
        const Rect bounds = collider->Bounds();
        // The exchange stores the new centre as the next start and yields the old one: from 2 to 5
        // the path is 3.
        const Vec2 path = bounds.Center() - std::exchange(collider->sweepStart, bounds.Center());
        const int layer = collider->GetObject().layer;
        if (LayerMask::All().Has(layer)) layers[layer].push_back({collider, layer, path, bounds, Swept(bounds, -path)});
    }

    std::vector<Contact> found;
    for (const auto& ownLayer : layers) {
        for (const Sweep& trigger : ownLayer) {
            if (!trigger.collider->isTrigger) continue;
            for (int layer = 0; layer < LayerMask::kLayerCount; ++layer) {
                if (!trigger.collider->touches.Has(layer)) continue;
                for (const Sweep& other : layers[layer]) {
                    if (Meet(trigger.swept, other.swept)) Test(trigger, other, found);
                }
            }
        }
    }
    // The key settles equal times, so the order does not depend on that of the colliders.
    std::ranges::sort(found, {}, [](const Contact& contact) { return std::tie(contact.time, contact.key); });

    // Starts with all pairs of the last step; those found again are struck out, and the rest have
    // parted.
    auto parted = std::exchange(together, {});
    for (const Contact& contact : found) {
        parted.erase(contact.key);
        together.try_emplace(contact.key, contact.older, contact.newer);
    }
    for (const auto& [key, pair] : parted) {
        const auto& [older, newer] = pair;
        if (older && newer) found.push_back({key, older.Get(), newer.Get(), Contact::Phase::Exit, 1});
    }
    return found;
}

bool ContactFinder::Holds(const Contact& contact) {
    return contact.key == Contact::Key{contact.older->serial, contact.newer->serial};
}

void ContactFinder::Test(const Sweep& trigger, const Sweep& other, std::vector<Contact>& found) {
    Collider* older = trigger.collider;
    Collider* newer = other.collider;
    if (!other.collider->touches.Has(trigger.layer) || &older->GetObject() == &newer->GetObject()) return;
    // The key needs the older serial first. Of the two visits of a pair of triggers, only the one
    // with the older as `trigger` goes on.
    if (newer->serial < older->serial) {
        // Two triggers come here once each.
        if (other.collider->isTrigger) return;
        std::swap(older, newer);
    }

    // A pair that has met already stays in contact only if it still touches where the step ends.
    const Contact::Key key{older->serial, newer->serial};
    const bool hasMet = together.contains(key);
    // A new pair is swept along the relative path, so a trigger that passes right through a
    // collider within one step still enters.
    if (const std::optional<float> time = FirstTouch(trigger, other, hasMet ? Vec2{} : trigger.path - other.path)) {
        found.push_back({key, older, newer, hasMet ? Contact::Phase::Stay : Contact::Phase::Enter, *time});
    }
}

// Seen from the other collider, which stands where it ends, while the trigger arrives along `path`.
std::optional<float> ContactFinder::FirstTouch(const Sweep& trigger, const Sweep& other, Vec2 path) {
    triggerShapes.clear();
    otherShapes.clear();
    trigger.collider->CollectShapes(Swept(other.bounds, path), triggerShapes);
    other.collider->CollectShapes(Swept(trigger.bounds, -path), otherShapes);

    std::optional<float> first;
    for (Shape& moving : triggerShapes) {
        // Shapes are collected where the step ends, so the trigger's are set back first: ending at
        // 5 with a relative path of 4, the cast starts at 1.
        moving.center -= path;
        for (const Shape& standing : otherShapes) KeepEarlier(first, moving.Cast(path, standing));
    }
    return first;
}

}  // namespace engine
