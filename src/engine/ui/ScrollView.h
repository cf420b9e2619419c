#pragma once

#include <optional>

#include "engine/input/Widget.h"

namespace engine {

/// A window on a larger child, `content`, which a drag or the wheel moves and which glides on when it is let go.
/// The content never leaves a gap at either end, and when it is the smaller it rests at the top or the left.
class ScrollView : public Widget {
public:
    void Bind(Fields& fields) override;

    void ScrollToStart();

    bool horizontal = false;

protected:
    void OnCreate() override;
    void OnActivate() override { Halt(); }
    void OnLateFrame() override;

    bool TakesDrag(Vec2 moved) const override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(Vec2 /*point*/) override { finger.reset(); }
    void OnCancel() override { Halt(); }
    bool OnWheel(float notches) override;

private:
    /// The way that the content moves to show more of its end.
    Vec2 Forward() const { return horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    /// How far the content has moved from its start, and how far it can.
    float Offset() const;
    float Range() const;
    void ScrollTo(float offset);
    void Halt();

    Ref<Object> content;
    /// The screen point at which the content is held.
    std::optional<Vec2> finger;
    float draggedThisFrame = 0;
    float velocity = 0;
};

}  // namespace engine
