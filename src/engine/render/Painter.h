#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Transform.h"
#include "engine/render/SpriteTextures.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

using platform::Blend;

/// `uv` runs from 0 to 1 over the picture, from its top left corner.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Draws the scene, gathering the triangles of neighbours that share a texture into one call.
class Painter {
public:
    /// What every shape passes through. It is set afresh for each visual, which may change it as it likes.
    struct Brush {
        /// From the shape's own space to the world, or to the canvas.
        Transform transform;
        Color tint;
        Blend blend = Blend::Normal;
    };

    explicit Painter(platform::Renderer& renderer);

    /// Reads the scene and changes nothing in it.
    void DrawScene();

    /// Stretches the sprite over `area`. A nine-slice keeps its borders, or shrinks them where they would meet.
    void DrawSprite(Sprite sprite, const Rect& area, Color color = kWhite);

    /// How long one unit of a nine-slice's borders is when it is drawn at this size.
    float BorderScale(Sprite sprite, Vec2 size) const;

    /// `uv.min` goes to the top left corner of `area`. Without a texture the quad is plainly coloured.
    void DrawQuad(const platform::Texture* texture, const Rect& area, const Rect& uv, Color color = kWhite);
    void DrawTriangles(const platform::Texture* texture, std::span<const Vertex> shape, std::span<const int> corners);

    /// The texture for drawing the sprite at this size through the brush.
    const platform::Texture* TextureFor(Sprite sprite, Vec2 size);

    GlyphAtlas& Glyphs() { return glyphs; }

    /// The part of the brush's tint that comes from the canvas groups, and not from the visual's own colour.
    Color GroupTint() const { return groupTint; }

    /// How many pixels one unit of the brush's space covers.
    float PixelsPerUnit() const;

    /// How long one unit of art is: 1 on a canvas, and less in the world.
    float ArtScale() const { return artScale; }

    /// The part of the brush's space that can be seen, for leaving out what cannot.
    Rect VisibleArea() const;

    Brush brush;

private:
    void DrawSliced(Sprite sprite, const Rect& area, Color color);
    void SetClip(const Rect& screenArea);
    void Flush();

    platform::Renderer& renderer;
    SpriteTextures sprites;
    GlyphAtlas glyphs;

    Transform spaceToPixels;
    float artScale = 1;
    Color groupTint;
    Rect clipPixels;

    const platform::Texture* batchTexture = nullptr;
    Blend batchBlend = Blend::Normal;
    std::vector<platform::PixelVertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
