#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "platform/graphics/Bitmap.h"
#include "platform/window/Window.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

/// `Replace` puts a texture's pixels in place of what is there, for one that is known to be opaque where it is drawn.
enum class Blend { Normal, Add, Replace };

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
    /// Writes a part that nothing has been drawn from yet, and that smooth sampling of what has does not reach, so that
    /// its version stays.
    void Add(int x, int y, const Bitmap& bitmap);

    int Width() const { return width; }
    int Height() const { return height; }
    /// Every pixel is, as far as is known.
    bool IsOpaque() const { return isOpaque; }
    /// Drawn into by the renderer, rather than uploaded: it is drawn at its own size, pixel for pixel.
    bool IsDrawnInto() const { return isPremultiplied; }

    /// Changes whenever its pixels may have, and no two textures share one: what was drawn with the same version is
    /// drawn the same again.
    std::uint64_t Version() const { return version; }

private:
    friend class Renderer;

    /// Gives it a version that no texture has had.
    void Touch();

    int width = 0;
    int height = 0;
    std::uint64_t version = 0;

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

/// Gives Mesa's software renderer as many threads as a window of this size keeps busy, unless the user has chosen a
/// number: by default it starts one for each processor, and on a small window they spend more time handing the work
/// round than drawing. It must come before any other thread starts, as it changes the environment.
void SuitSoftwareRendererTo(PixelSize window);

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
    /// Gives what was drawn, row by row as the target holds it, which also tells whether it is opaque; or nothing when
    /// that is of no use, as reading it back takes a while.
    enum class ReadBack { Yes, No };
    Bitmap EndDrawingInto(ReadBack readBack = ReadBack::Yes);
    /// The size of the window in pixels.
    PixelSize OutputSize() const;
    /// Whether what was drawn into the window is still there after `Present`, so that the next frame need only draw
    /// what differs, and show only that.
    bool KeepsFrames() const { return keepsFrames; }

    /// Fills the whole window, whatever the clip.
    void Clear(Pixel color);
    /// Fills the area with the colour, made opaque, whatever was there.
    void Fill(PixelRect area, Pixel color);
    void SetClip(PixelRect clip);
    /// Without a texture the triangles are plainly coloured.
    void Draw(const Texture* texture, Blend blend, std::span<const PixelVertex> vertices, std::span<const int> indices);

    /// What has been drawn since the last `Present`.
    Bitmap Capture();
    /// Returns when all that was asked for has been drawn.
    void Finish();
    /// Shows what has been drawn. Where the window keeps its frames, only these parts of it need be shown again.
    void Present(std::span<const PixelRect> changed);

private:
    /// A texture of this size with nothing in it yet, which can be drawn into or not.
    Texture Create(int width, int height, bool isTarget);

    SDL_Renderer* renderer;
    bool canDrawInto = false;
    Texture* target = nullptr;
    bool keepsFrames = false;
    /// Copies a part of what has been drawn into the window, leaving what was drawn as it is; for a software renderer
    /// under X, whose window is then never swapped.
    std::function<void(PixelRect)> copyToWindow;
    /// Stores a texture that is drawn into as the window stores its pixels, where that lets it be copied faster.
    std::function<void(SDL_Texture*, int, int)> storeBlueFirst;
    /// Whether what has been given the renderer is waited for before a texture is drawn into, for Mesa's software
    /// renderer, as told at `BeginDrawingInto`.
    bool waitsBeforeDrawingInto = false;
};

}  // namespace platform
