#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"

namespace engine {
class Image;
}

namespace game {

/// An item's picture on an image that is laid out for the size of most items. The drone's picture is drawn larger, so
/// it takes its own size and the scale that the place asks for; whatever comes after it gets the authored layout back.
class ItemIcon {
public:
    void Show(Image& image, TypeItem type, float droneScale);

private:
    struct Layout {
        Vec2 size;
        Vec2 scale;
    };
    /// The image's size and scale as it was made, before any drone.
    std::optional<Layout> authored;
};

}  // namespace game
