#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// A component that is drawn.
class Visual : public Component {
public:
    void Bind(Fields& fields) override;

    /// The painter comes set to the object's own space and tinted with `color`.
    virtual void Draw(Painter& painter) const = 0;

    /// Draws nothing, but readies what drawing it will need, so that the frame in which it first appears does not pay
    /// for all of that. It may not be shown, nor even active.
    virtual void Prepare(Painter& /*painter*/) const {}

    /// Draws the same in its own space every time, at any one scale, so that what it draws may be kept.
    virtual bool IsStatic() const { return false; }

    Color color;
};

}  // namespace engine
