#pragma once

#include <deque>

#include "engine/base/Math.h"
#include "engine/effects/Gradient.h"
#include "engine/render/Visual.h"
#include "platform/graphics/Renderer.h"

namespace engine {

/// A tapering streak over where its object has lately been, on scaled time. It starts afresh when it is activated or
/// enabled, and when its object gets another parent.
class Trail : public Visual {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) const override;

    /// For a jump that should leave no streak.
    void Clear() { marks.clear(); }

    float seconds = 0.3f;
    /// At the head.
    float width = 0.3f;
    /// From the head at 0 to the tail at 1.
    Gradient gradient{{{kWhite, 0}, {kWhite.WithAlpha(0), 1}}};
    platform::Blend blend = platform::Blend::Normal;

protected:
    void OnActivate() override { Clear(); }
    void OnLateFrame() override;

private:
    struct Mark {
        Vec2 position;
        float age = 0;
    };

    /// Newest first.
    std::deque<Mark> marks;
    Ref<Object> parent;
};

}  // namespace engine
