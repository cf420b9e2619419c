#pragma once

#include <memory>
#include <span>

#include "platform/graphics/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Window;

enum class Blend { Normal, Add };

/// In pixels from the window's top left corner; `u` and `v` run from 0 to 1 over the texture, from its top left.
struct PixelVertex {
    float x = 0;
    float y = 0;
    Pixel color;
    float u = 0;
    float v = 0;
};

/// A bitmap that can be drawn. It must not outlive its renderer.
class Texture {
public:
    explicit operator bool() const { return texture != nullptr; }

    /// Overwrites a part of it.
    void Update(int x, int y, const Bitmap& bitmap);

    int Width() const { return width; }
    int Height() const { return height; }

private:
    friend class Renderer;

    int width = 0;
    int height = 0;

    /// Every pixel is, so that it may be drawn without blending.
    bool isOpaque = false;
    /// Its colours are already multiplied by their alpha, as those of what has been drawn into it.
    bool isPremultiplied = false;
    struct Destroy {
        void operator()(SDL_Texture* texture) const;
    };
    std::unique_ptr<SDL_Texture, Destroy> texture;
};

/// How a texture is read between its pixels: blended from the nearest four, or just the nearest, which is cheaper.
enum class Sampling { Smooth, Nearest };

/// Draws triangles into a window.
class Renderer {
public:
    explicit Renderer(Window& window);
    Renderer(const Renderer&) = delete;
    ~Renderer();

    Texture Upload(const Bitmap& bitmap, Sampling sampling = Sampling::Smooth);
    /// A texture whose pixels are unknown until `Update` writes them. Only what has been written may be drawn, and what
    /// smooth sampling reads beside it.
    Texture CreateBlank(int width, int height);
    /// Whether `CreateTarget` may be called.
    bool CanDrawInto() const { return canDrawInto; }
    /// A texture to draw into, sampled pixel by pixel, for drawing at its own size on whole pixels.
    Texture CreateTarget(int width, int height);

    /// Sends the draws into the target, cleared to nothing, until `EndDrawingInto`.
    void BeginDrawingInto(Texture& target);
    void EndDrawingInto();

    /// Fills the whole window, whatever the clip.
    void Clear(Pixel color);
    void SetClip(PixelRect clip);
    /// Without a texture the triangles are plainly coloured.
    void Draw(const Texture* texture, Blend blend, std::span<const PixelVertex> vertices, std::span<const int> indices);

    /// What has been drawn since the last `Present`.
    Bitmap Capture();
    /// Returns when all that was asked for has been drawn.
    void Finish();
    void Present();

private:
    /// A texture of this size with nothing in it yet, which can be drawn into or not.
    Texture Create(int width, int height, bool isTarget);

    SDL_Renderer* renderer;
    bool canDrawInto = false;
    Texture* target = nullptr;
};

}  // namespace platform
