#include "engine/render/Atlas.h"

#include <cassert>

namespace engine {

Rect Atlas::Place::Uv(Rect pixels) const {
    const Vec2 corner(x, y);
    const auto size = static_cast<float>(kPageSize);
    return {(corner + pixels.min) / size, (corner + pixels.max) / size};
}

// The earliest page with room, so that what is drawn together mostly shares one. A page is cleared whole as it is
// made, so what it holds is packed tightly, and pages are few.
Atlas::Place Atlas::Add(const platform::Bitmap& bitmap) {
    assert(bitmap.width <= kPageSize && bitmap.height <= kPageSize);
    const auto put = [&](Page& page, glm::ivec2 corner) {
        page.texture.Add(corner.x, corner.y, bitmap);
        return Place{&page.texture, corner.x, corner.y};
    };
    for (Page& page : pages) {
        if (const std::optional<glm::ivec2> corner = page.skyline.Place(bitmap.width, bitmap.height)) {
            return put(page, *corner);
        }
    }
    Page& page = pages.emplace_back(Page{renderer.CreateBlank(kPageSize, kPageSize)});
    return put(page, *page.skyline.Place(bitmap.width, bitmap.height));
}

}  // namespace engine
