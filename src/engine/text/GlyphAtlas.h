#pragma once

#include <map>

#include "engine/base/Math.h"
#include "engine/render/Atlas.h"
#include "engine/text/Weight.h"
#include "platform/graphics/Renderer.h"

namespace engine {

/// The letters that have been drawn, packed among the small sprites. Each is kept in a handful of sizes.
class GlyphAtlas {
public:
    struct Shape {
        Weight weight = Weight::Black;
        /// One that `SizeFor` gave.
        int size = 0;
        /// How far it is grown all round, in ems.
        float outline = 0;
        char32_t code = 0;

        auto operator<=>(const Shape&) const = default;
    };

    struct Entry {
        /// None for a letter without ink.
        const platform::Texture* texture = nullptr;
        /// In ems from the pen.
        Rect area;
        Rect uv;
    };

    explicit GlyphAtlas(Atlas& atlas) : atlas(atlas) {}

    /// The kept size that serves text of this many pixels to the em.
    static int SizeFor(float pixelsPerEm);

    const Entry& For(const Shape& shape);

private:
    const platform::Font::Glyph& Rendered(Shape shape);
    Entry Pack(const platform::Font::Glyph& glyph, int size);

    Atlas& atlas;
    std::map<Shape, Entry> entries;
    /// The plain letters, from which their outlines are grown.
    std::map<Shape, platform::Font::Glyph> rendered;
};

}  // namespace engine
