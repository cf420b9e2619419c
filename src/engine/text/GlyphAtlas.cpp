#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int kSizes[] = {16, 22, 30, 42, 58, 80, 112, 160};
/// Keeps the largest letter within a page.
constexpr float kWidestOutline = 0.5f;
/// Letters have a clear border this wide, which is as far as drawing them reads around them, and are drawn with half of
/// it around them so that their edges can fade out. Each letter brings its own, so that the rest of a page need not be
/// written.
constexpr int kGap = 2;

}  // namespace

// Letters land between pixels, which blurs small ones unless they are kept finer than they are shown.
int GlyphAtlas::SizeFor(float pixelsPerEm) {
    const float wanted = std::min(pixelsPerEm * 1.35f, pixelsPerEm + 8);
    for (const int size : kSizes) {
        if (static_cast<float>(size) >= wanted) return size;
    }
    return std::end(kSizes)[-1];
}

const GlyphAtlas::Entry& GlyphAtlas::For(const Shape& shape) {
    const auto [entry, isNew] = entries.try_emplace(shape);
    if (!isNew) return entry->second;

    const platform::Font::Glyph& plain = Rendered(shape);
    if (plain.bitmap.pixels.empty()) return entry->second;
    const float radius = std::min(shape.outline, kWidestOutline) * static_cast<float>(shape.size);
    return entry->second = Pack(radius > 0 ? plain.Grown(radius) : plain, shape.size);
}

const platform::Font::Glyph& GlyphAtlas::Rendered(Shape shape) {
    shape.outline = 0;
    const auto [glyph, isNew] = rendered.try_emplace(shape);
    if (isNew) glyph->second = FontOf(shape.weight).Render(shape.code, shape.size);
    return glyph->second;
}

GlyphAtlas::Entry GlyphAtlas::Pack(const platform::Font::Glyph& glyph, int size) {
    const platform::Bitmap& bitmap = glyph.bitmap;
    const Atlas::Place place = atlas.Add(bitmap.WithBorder(kGap, platform::Bitmap::Border::Clear));
    const Vec2 extent(bitmap.width, bitmap.height);
    const Vec2 pen(glyph.left, glyph.top - bitmap.height);
    const Rect fromPen = Rect{pen, pen + extent}.Grown(kGap / 2.f);
    const auto em = static_cast<float>(size);
    return {place.page,
            {fromPen.min / em, fromPen.max / em},
            place.Uv(Rect{Vec2(kGap), Vec2(kGap) + extent}.Grown(kGap / 2.f))};
}

}  // namespace engine
