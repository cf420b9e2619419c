/*
 * Draws a sprite whole, cut off along one axis, or as a fan of triangles. Draw picks the way from
 * fillMethod and fill, and Area first settles which rectangle a full picture takes, so a partial
 * fill is a part of that same rectangle. Bounds uses Area too, which lets layouts measure an image
 * whose object has no size.
 */
#include "engine/ui/Image.h"

#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

/// The corner of a picture that lies at these fractions of its area, from the bottom left.
Vertex CornerAt(const SpriteTexture& texture, const Rect& area, Vec2 fraction) {
    // Texture rows count from the top and the area's fractions from the bottom, so the fraction
    // {0, 0} reads the texture at {0, 1}.
    return {area.At(fraction), texture.At({fraction.x, 1 - fraction.y}), kWhite};
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Bind(Fields& fields) {
    Visual::Bind(fields);
    fields.Read("sprite", sprite);
    fields.Read("fillMethod", fillMethod);
    fields.Read("fill", fill);
    fields.Read("preserveAspect", preserveAspect);
    fields.Read("blend", blend);
}

void Image::SetNativeSize() {
    if (sprite) GetObject().SetSize(sprite->size * Canvas::ArtScaleOf(GetObject()));
}

void Image::Draw(Painter& painter) const {
    if (!sprite) return;
    painter.brush.blend = blend;
    const Rect area = Area(painter.ArtScale());
    if (fillMethod == FillMethod::None || fill >= 1) return painter.DrawSprite(sprite, area);
    if (!(fill > 0)) return;  // Nor is 0 of 0 any progress.
    if (fillMethod == FillMethod::Radial) return DrawRadialFill(painter, area);
    DrawStraightFill(painter, area, fillMethod == FillMethod::Horizontal ? 0 : 1);
}

Rect Image::Bounds() const { return sprite ? Area(Canvas::ArtScaleOf(GetObject())) : Rect{}; }

Rect Image::Area(float artScale) const {
    const Rect& box = GetObject().Box();
    Vec2 size = box.Size();
    if (size == Vec2{}) {
        size = sprite->size * artScale;
    } else if (preserveAspect) {
        // The smaller ratio is the one that fits both ways: a sprite of 100 by 50 in a box of 200
        // by 200 is scaled by min(2, 4) = 2, to 200 by 100.
        size = sprite->size * std::min(size.x / sprite->size.x, size.y / sprite->size.y);
    }
    // Lays the pivot on the origin: 200 by 100 with a pivot in the middle runs from {-100, -50} to
    // {100, 50}.
    return {-size * GetObject().Pivot(), size * (1.f - GetObject().Pivot())};
}

void Image::DrawStraightFill(Painter& painter, const Rect& area, int axis) const {
    Vec2 shown{1, 1};
    shown[axis] = fill;
    if (!sprite.IsSliced()) {
        const SpriteTexture texture = painter.TextureFor(sprite, area.Size());
        // Area and texture are cut by the same share, so the picture is not squeezed. A vertical
        // fill of 0.25 takes the bottom quarter of both, which in the texture is 0.75 to 1.
        return painter.DrawQuad(texture.texture, {area.min, area.At(shown)},
                                texture.Of({{0, 1 - shown.y}, {shown.x, 1}}));
    }
    const float caps = (sprite->bottomLeft + sprite->topRight)[axis] * painter.BorderScale(sprite, area.Size());
    // Stops the shortening where the two caps meet: with caps of 30 together in a width of 200, a
    // fill of 0.1 is raised to 0.15.
    shown[axis] = std::max(fill, caps / area.Size()[axis]);
    painter.DrawSprite(sprite, {area.min, area.At(shown)});
}

// A fan whose spokes end on the edge of the area, one every eighth of a turn so that none skips a corner.
void Image::DrawRadialFill(Painter& painter, const Rect& area) const {
    const SpriteTexture texture = painter.TextureFor(sprite, area.Size());
    const auto spoke = [&](float degrees) {
        const Vec2 direction = Facing(-degrees);
        // Dividing by twice the larger component pushes the direction out to the edge of the unit
        // square. At 45 degrees both components become 0.5, which is exactly a corner.
        return CornerAt(texture, area, 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    const float sweep = fill * 360;
    // A fill of 0.3 sweeps 108 degrees, in slices from 0 to 45, 45 to 90 and 90 to 108.
    for (int from = 0; static_cast<float>(from) < sweep; from += 45) {
        const auto start = static_cast<float>(from);
        const Vertex slice[] = {CornerAt(texture, area, {0.5f, 0.5f}), spoke(start),
                                spoke(std::min(start + 45, sweep))};
        constexpr int kCorners[] = {0, 1, 2};
        painter.DrawTriangles(texture.texture, slice, kCorners);
    }
}

}  // namespace engine
