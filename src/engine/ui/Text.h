#pragma once

#include <string>

#include "engine/render/Visual.h"
#include "engine/text/TextLayout.h"

namespace engine {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Bottom, Middle, Top };

/// A label, on a canvas or in the world. It shrinks to fit its object's box; along an axis on which that has no size
/// it takes the room that it needs. Font sizes are in units of art, so 128 is one unit of the world.
class Text : public Visual {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) const override;
    /// Draws its letters into the atlas.
    void Prepare(Painter& painter) const override;

    /// What a reader sees: `text` without its tags.
    std::string PlainText() const;

    /// The box that it needs at its full font size. Text that wraps does so at the width of the present box.
    Vec2 PreferredSize() const;

    /// What it covers as it is shown, in its object's space.
    Rect Bounds() const;

    /// Where a further letter would go, as an upright line of no width.
    Rect Caret() const;

    /// UTF-8, with line feeds and colour tags as `ParseMarkup` reads them.
    std::string text;
    float fontSize = 30;
    float minFontSize = 12;
    Weight weight = Weight::Black;
    Align align = Align::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    bool wrap = false;

    /// The outline's width and the shadow's drop, in percent of the font size.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = Color::Hex(0x0b1020);
    Color shadowColor = Color::Hex(0x0b1020);

private:
    TextFormat Format() const;
    const TextLayout& Layout() const;
    /// The size of its letters in the atlas.
    int GlyphSize() const;

    // The layout, and what it was made from.
    mutable TextLayout layout;
    mutable std::string laidOutText;
    mutable TextFormat laidOutFormat;
};

}  // namespace engine
