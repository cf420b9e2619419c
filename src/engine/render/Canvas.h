#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Puts its object and everything below it on the screen, over the world. The outermost canvas has the size of the
/// view; its ancestors must not be moved or scaled. Canvases are sorted by their objects' `order`.
class Canvas : public Component {
public:
    /// How long one unit of art is in the object's space: 1 below a canvas, and less in the world.
    static float ArtScaleOf(const Object& object);

    int SortingOrder() const;
    void SetSortingOrder(int order);

protected:
    void OnCreate() override;

private:
    void FitToScreen();
};

}  // namespace engine
