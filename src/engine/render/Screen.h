#pragma once

#include "engine/base/Service.h"
#include "engine/base/Signal.h"
#include "engine/base/Transform.h"

namespace engine {

/// The view: the part of the window that shows the game. Its aspect stays between 9:21 and 3:4, and a frame fills the
/// rest. A *screen point* is in canvas units from the middle of the view, y up.
class Screen : public Service<Screen> {
public:
    /// What the interface is laid out for. The canvas grows beyond it along one axis to fill the view.
    static constexpr Vec2 kDesignSize{720, 1280};

    explicit Screen(Vec2 windowPixels) { Resize(windowPixels); }

    void Resize(Vec2 windowPixels);

    /// Width over height.
    float Aspect() const { return canvasSize.x / canvasSize.y; }
    Vec2 CanvasSize() const { return canvasSize; }
    Rect Bounds() const { return Rect::Around({}, canvasSize); }

    const Transform& ToPixels() const { return toPixels; }
    Vec2 FromPixels(Vec2 pixel) const { return (*toPixels.Inverse())(pixel); }
    float PixelsPerUnit() const { return toPixels.xAxis.x; }

    Signal<> onResize;

    /// Whether the display is kept from dimming.
    bool neverSleep = false;

private:
    Vec2 window;
    Vec2 canvasSize;
    Transform toPixels;
};

}  // namespace engine
