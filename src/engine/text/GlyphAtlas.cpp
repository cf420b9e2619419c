#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr int kPageSize = 512;
constexpr int kSizes[] = {16, 22, 30, 42, 58, 80, 112, 160};
/// Keeps the largest letter within a page.
constexpr float kWidestOutline = 0.5f;
/// Letters are this many pixels apart, and drawn with half of that around them so that their edges can fade out.
constexpr int kGap = 2;

/// The letter with a clear border as wide as the gap, which is as far as drawing it reads around it.
platform::Bitmap Bordered(const platform::Bitmap& letter) {
    platform::Bitmap bordered(letter.width + 2 * kGap, letter.height + 2 * kGap, {255, 255, 255, 0});
    for (int y = 0; y < letter.height; ++y) {
        const auto row = letter.pixels.begin() + static_cast<std::ptrdiff_t>(y) * letter.width;
        std::copy(row, row + letter.width,
                  bordered.pixels.begin() + static_cast<std::ptrdiff_t>(y + kGap) * bordered.width + kGap);
    }
    return bordered;
}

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
    if (rowEnd + bitmap.width + 2 * kGap > kPageSize) {
        rowTop += rowHeight;
        rowEnd = rowHeight = 0;
    }
    if (pages.empty() || rowTop + bitmap.height + 2 * kGap > kPageSize) {
        // Each letter brings its own clear border, so that the rest of a page need not be written, nor held.
        pages.push_back(renderer.CreateBlank(kPageSize, kPageSize));
        rowTop = rowEnd = rowHeight = 0;
    }
    const Vec2 corner(rowEnd + kGap, rowTop + kGap);
    pages.back().Update(rowEnd, rowTop, Bordered(bitmap));
    rowEnd += bitmap.width + kGap;
    rowHeight = std::max(rowHeight, bitmap.height + kGap);

    const Vec2 extent(bitmap.width, bitmap.height);
    const auto padded = [](Vec2 min, Vec2 extent, int unit) {
        const Rect pixels = Rect{min, min + extent}.Grown(kGap / 2.f);
        return Rect{pixels.min / Vec2(unit), pixels.max / Vec2(unit)};
    };
    return {&pages.back(), padded(Vec2(glyph.left, glyph.top - bitmap.height), extent, size),
            padded(corner, extent, kPageSize)};
}

}  // namespace engine
