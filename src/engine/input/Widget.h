#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that catches the presses within its object's box. Points are screen points.
/// A plain `<Widget/>` does nothing with them, which keeps them from what lies beneath.
class Widget : public Component {
public:
    struct Hit {
        Ref<Widget> widget;
        /// Whether it would act on a press, and not just swallow it.
        bool acts = false;
    };

    /// The topmost widget at the point.
    static Hit At(Vec2 point);

    void Bind(Fields& fields) override;

    bool Contains(Vec2 point) const;

    /// Whether a press at the point would reach it. A release should ask: much can happen during a press.
    bool ActsAt(Vec2 point) const;

    bool interactable = true;

protected:
    friend class Input;

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnRelease(Vec2 /*point*/) {}
    /// The press has ended without a release: it was taken over, or input was blocked.
    virtual void OnCancel() {}

    /// Whether it takes over a press that began on a widget below it and has since moved this far.
    virtual bool TakesDrag(Vec2 /*moved*/) const { return false; }

    /// Returns false to leave the turn to an ancestor.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// Typing goes to the widget that was pressed last.
    virtual void OnText(std::string_view /*text*/) {}
    virtual void OnErase() {}
};

}  // namespace engine
