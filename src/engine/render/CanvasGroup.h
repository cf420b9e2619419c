#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// Settings that hold for its object and everything below it.
class CanvasGroup : public Component {
public:
    void Bind(Fields& fields) override;

    float alpha = 1;
    /// Multiplies every colour.
    Color tint;
    /// When off, the widgets swallow presses without acting on them.
    bool interactable = true;
    /// When off, presses pass through the widgets.
    bool blocksInput = true;
    /// Whether what lies outside the object's box is cut off, for the eye and for the finger.
    bool clips = false;
};

}  // namespace engine
