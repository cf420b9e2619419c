#pragma once

#include <optional>

#include "engine/input/Widget.h"

namespace engine {

/// A window on a larger child, `content`, which a drag or the wheel moves and which glides on when it is let go.
/// The view places the content along its axis: never with a gap at either end, and at the top or the left when the
/// content is the smaller.
class ScrollView : public Widget {
public:
    void Bind(Fields& fields) override;

    void ScrollToStart();
    /// Brings a part of the content as near to the middle as the ends allow.
    void CenterOn(const Object& part);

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
    int Axis() const { return horizontal ? 0 : 1; }
    /// The way that the content moves to show more of its end.
    Vec2 Forward() const { return horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    /// How far the content can move.
    float Range() const;
    void ScrollTo(float wanted);
    void Halt();

    Ref<Object> content;
    /// How far the content has moved from its start.
    float offset = 0;
    /// The screen point at which the content is held.
    std::optional<Vec2> finger;
    float draggedThisFrame = 0;
    float velocity = 0;
};

}  // namespace engine
