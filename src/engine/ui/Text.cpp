/*
 * Lays out a string, finds where it lies in its box and draws its letters from a glyph atlas.
 * Nearly everything starts from Layout, which lays the text out again only when the string or the
 * format has changed. Layouts are in units of art with the top left of the text as origin; Bounds,
 * Caret and Draw bring them into the object's space with the art scale. Prepare asks the atlas for
 * the same glyphs that Draw will use.
 */
#include "engine/ui/Text.h"

#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "platform/Utf8.h"

namespace engine {
namespace {

constexpr float kPercent = 0.01f;

/// The three alignments of an axis are its start, its middle and its end.
template <class Alignment>
float Fraction(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

}  // namespace

REGISTER_COMPONENT(Text);

void Text::Bind(Fields& fields) {
    Visual::Bind(fields);
    fields.Read("text", text);
    fields.Read("fontSize", fontSize);
    fields.Read("minFontSize", minFontSize);
    fields.Read("weight", weight);
    fields.Read("align", align);
    fields.Read("valign", valign);
    fields.Read("wrap", wrap);
    fields.Read("outline", outline);
    fields.Read("shadow", shadow);
    fields.Read("outlineColor", outlineColor);
    fields.Read("shadowColor", shadowColor);
}

std::string Text::PlainText() const {
    std::u32string codes;
    for (const Letter& letter : ParseMarkup(text)) codes += letter.code;
    return platform::EncodeUtf8(codes);
}

Vec2 Text::PreferredSize() const {
    TextFormat format = Format();
    // With the smallest size equal to the full one, the layout has no room to shrink the letters.
    format.minFontSize = fontSize;
    return TextLayout::Of(text, format).size * Canvas::ArtScaleOf(GetObject());
}

Rect Text::Bounds() const {
    const Vec2 size = Layout().size * Canvas::ArtScaleOf(GetObject());
    const Vec2 fraction{Fraction(align), Fraction(valign)};
    // The same fraction of the text and of the box are laid together: a centred text 80 wide in a
    // box from 0 to 200 starts at 100 - 40 = 60.
    const Vec2 min = GetObject().Box().At(fraction) - size * fraction;
    return {min, min + size};
}

Rect Text::Caret() const {
    const float scale = Canvas::ArtScaleOf(GetObject());
    return Rect::Around(Bounds().At({0, 1}) + Layout().end * scale, {0, Layout().fontSize * scale});
}

// The object's scale has no say, or every step of a tween would ask for new letters.
int Text::GlyphSize() const { return GlyphAtlas::SizeFor(Layout().fontSize * Screen::Instance().PixelsPerUnit()); }

void Text::Draw(Painter& painter) const {
    const TextLayout& shown = Layout();
    const Rect bounds = Bounds();
    // Outline and shadow reach beyond the bounds, so these are grown by a font size before a text
    // is skipped as out of view.
    if (bounds.Grown(shown.fontSize * painter.ArtScale()).Intersection(painter.VisibleArea()).IsEmpty()) return;

    // `color` is for the plain letters only; the outline and the tagged letters take just its alpha.
    Painter::Brush& brush = painter.brush;
    brush.tint = painter.GroupTint() * kWhite.WithAlpha(color.a);
    // From here on coordinates are in units of art from the text's top left corner, as the pens
    // are.
    brush.transform = brush.transform * Transform::From(bounds.At({0, 1}), 0, Vec2{painter.ArtScale()});

    const int size = GlyphSize();
    const auto drawLayer = [&](float grown, float drop, std::optional<Color> layerColor) {
        for (const auto& [letter, pen] : shown.letters) {
            // The outline is part of the key, so outlined letters are glyphs of their own beside
            // the plain ones.
            const GlyphAtlas::Entry& glyph = painter.Glyphs().For({weight, size, grown * kPercent, letter.code});
            if (!glyph.texture) continue;
            // A shadow of 5 at a font size of 40 drops by 5 * 0.01 * 40 = 2 units.
            const Vec2 origin = pen - Vec2{0, drop * kPercent * shown.fontSize};
            const Rect area{origin + glyph.area.min * shown.fontSize, origin + glyph.area.max * shown.fontSize};
            // The layer's colour wins, then the tag's, then the text's own. The last is made
            // opaque because the brush already carries its alpha; applied twice, 0.5 would show as
            // 0.25.
            painter.DrawQuad(glyph.texture, area, glyph.uv,
                             layerColor.value_or(letter.color.value_or(color.WithAlpha(1))));
        }
    };
    // Each layer is finished for the whole text before the next, so the outline of one letter does
    // not cover its neighbour.
    if (shadow != 0) drawLayer(outline, shadow, shadowColor);
    if (outline > 0) drawLayer(outline, 0, outlineColor);
    drawLayer(0, 0, std::nullopt);
}

// The shadow has the outline's shape.
void Text::Prepare(Painter& painter) const {
    // Size and outline have to be worked out as in Draw, or the glyphs made here would not be the
    // ones it looks up.
    const int size = GlyphSize();
    for (const auto& [letter, pen] : Layout().letters) {
        painter.Glyphs().For({weight, size, 0, letter.code});
        if (outline > 0) painter.Glyphs().For({weight, size, outline * kPercent, letter.code});
    }
}

TextFormat Text::Format() const {
    // The room is divided by the art scale, since font sizes and layouts are in units of art.
    return {.weight = weight,
            .fontSize = fontSize,
            .minFontSize = minFontSize,
            .room = GetObject().Size() / Canvas::ArtScaleOf(GetObject()),
            .wrap = wrap,
            .align = Fraction(align),
            .margin = outline * kPercent};
}

const TextLayout& Text::Layout() const {
    // The fields are public and set without notice, so each call compares them. The format holds
    // the room too, so a resized box also leads to a new layout, whereas a change of colour does
    // not. The returned reference is to the cached layout, which a later call may overwrite.
    if (const TextFormat format = Format(); format != laidOutFormat || text != laidOutText) {
        layout = TextLayout::Of(text, format);
        laidOutText = text;
        laidOutFormat = format;
    }
    return layout;
}

}  // namespace engine
