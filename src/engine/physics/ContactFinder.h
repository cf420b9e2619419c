#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct Contact {
    enum class Phase { Enter, Stay, Exit };
    /// The colliders' serials, the older first.
    using Key = std::pair<std::uint64_t, std::uint64_t>;

    Key key;
    Collider* older;
    Collider* newer;
    Phase phase;
    /// The fraction of the step at which they met.
    float time;
};

/// Works out, step by step, which colliders meet, stay together and part.
class ContactFinder {
public:
    /// Ends every collider's sweep where it stands and begins the next. The contacts come in the order met, and the
    /// exits last.
    std::vector<Contact> Step(std::span<Collider* const> colliders);

    /// Whether neither collider has been switched off since the contact was found.
    static bool Holds(const Contact& contact);

private:
    struct Sweep {
        Collider* collider;
        int layer;
        Vec2 path;
        /// At the end of the path, and all along it.
        Rect bounds;
        Rect swept;
    };

    void Test(const Sweep& trigger, const Sweep& other, std::vector<Contact>& found);
    std::optional<float> FirstTouch(const Sweep& trigger, const Sweep& other, Vec2 path);

    /// By layer, so that a crowd which does not touch its own layer costs nothing per pair.
    std::array<std::vector<Sweep>, LayerMask::kLayerCount> layers;
    /// The pairs that were in contact in the last step.
    std::map<Contact::Key, std::pair<Ref<Collider>, Ref<Collider>>> together;
    std::vector<Shape> triggerShapes;
    std::vector<Shape> otherShapes;
};

}  // namespace engine
