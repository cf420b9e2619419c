#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace engine {

/// Gives its object, while it is live, an outline that queries find and contacts come from. It blocks nothing.
class Collider : public Component {
public:
    ~Collider() override;

    void Bind(Fields& fields) override;

    /// In world units, as are the shapes.
    virtual Rect Bounds() const = 0;
    /// Appends those of its shapes that may reach into `area`.
    virtual void CollectShapes(const Rect& area, std::vector<Shape>& shapes) const = 0;

    /// Two colliders make contact when at least one is a trigger and each `touches` the layer of the other's object.
    bool isTrigger = false;
    LayerMask touches = LayerMask::All();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    friend class ContactFinder;
    friend class Physics;

    /// Higher with each activation of any collider, so a pooled object's next life is a stranger to its last; 0 while
    /// it is not live.
    std::uint64_t serial = 0;
    /// Where the middle of its bounds was when its sweep began.
    Vec2 sweepStart;
};

}  // namespace engine
