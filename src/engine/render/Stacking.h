#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Transform.h"

namespace engine {

class Object;

/// An active object, with what it inherits from its ancestors.
struct Stacked {
    /// Its box in screen points, before clipping.
    Rect ScreenBounds() const;

    const Object* object = nullptr;
    bool onCanvas = false;
    int order = 0;
    Color tint;
    bool interactable = true;
    bool blocksInput = true;
    /// In screen points.
    Rect clip;
    /// From the world, or the canvas, to the screen.
    Transform spaceToScreen;
};

/// The active objects that have components, from the bottom up: the world and then the canvases, each by order and
/// then by their place in the tree. The eye and the finger go by this one list.
std::vector<Stacked> StackingOrder();

}  // namespace engine
