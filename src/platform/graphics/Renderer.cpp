#include "platform/graphics/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include <SDL.h>

#include "platform/Log.h"
#include "platform/StartupError.h"
#include "platform/window/Window.h"

namespace platform {
namespace {

// What has been drawn into a target has had its colours multiplied by their alpha once already.
SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool IsAllOpaque(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

// The name that OpenGL gives itself under SDL's renderer, as "llvmpipe (LLVM 15.0.6, 256 bits)": none when SDL draws by
// other means.
const char* OpenGlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strcmp(info.name, "opengl") != 0) return nullptr;
    const auto getString = reinterpret_cast<const unsigned char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kRendererName = 0x1F01;
    return getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
}

// Mesa's software renderer, which draws with the processors.
bool IsLlvmpipe(const char* name) { return name && SDL_strstr(name, "llvmpipe"); }

// Under X, Mesa's software renderer can copy a part of what has been drawn into the window and leave the drawing as it
// was, where a swap leaves it undefined. A graphics card draws the whole window too fast for this to matter, and swaps.
std::function<void(PixelRect)> CopierToWindow(SDL_Renderer* renderer, const char* name) {
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (!driver || SDL_strcmp(driver, "x11") != 0 || !name) return {};
    // GLX's own types are left opaque, as its header would bring in all of Xlib.
    using Display = void;
    using Drawable = unsigned long;
    const auto find = [](const char* symbol) { return SDL_GL_GetProcAddress(symbol); };
    const auto currentDisplay = reinterpret_cast<Display* (*)()>(find("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<Drawable (*)()>(find("glXGetCurrentDrawable"));
    const auto currentContext = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
    const auto queryContext = reinterpret_cast<int (*)(Display*, void*, int, int*)>(find("glXQueryContext"));
    const auto extensions = reinterpret_cast<const char* (*)(Display*, int)>(find("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<void (*)(Display*, Drawable, int, int, int, int)>(find("glXCopySubBufferMESA"));
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions || !copy ||
        !currentDisplay() || !currentDrawable()) {
        return {};
    }
    constexpr int kScreen = 0x800C;
    const bool isSoftware = IsLlvmpipe(name) || SDL_strstr(name, "softpipe");
    int screen = 0;
    queryContext(currentDisplay(), currentContext(), kScreen, &screen);
    const char* const found = extensions(currentDisplay(), screen);
    if (!isSoftware || !found || !SDL_strstr(found, "GLX_MESA_copy_sub_buffer")) return {};
    return [=](PixelRect area) {
        int height = 0;
        SDL_GetRendererOutputSize(renderer, nullptr, &height);
        // OpenGL counts its rows from the bottom.
        copy(currentDisplay(), currentDrawable(), area.x, height - area.y - area.height, area.width, area.height);
    };
}

// Mesa's software renderer copies rectangles of a picture into the window row by row, by a path of its own that is
// faster than its shaders, where a tile of the window holds nothing else and the picture's pixels are stored blue
// first, as the window's are. But Mesa stores a texture of a sized format, which is all that SDL asks for, red first
// whatever the order of the pixels handed to it. So a picture that is drawn into, to be copied, is stored again without
// a size, which keeps the order given.
std::function<void(SDL_Texture*, int, int)> BlueFirstStorer(const char* name) {
    using TexImage = void (*)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*);
    const auto texImage = reinterpret_cast<TexImage>(SDL_GL_GetProcAddress("glTexImage2D"));
    if (!IsLlvmpipe(name) || !texImage) return {};
    return [=](SDL_Texture* texture, int width, int height) {
        constexpr unsigned kTexture2d = 0x0DE1;
        constexpr unsigned kRgba = 0x1908;
        constexpr unsigned kBgra = 0x80E1;
        constexpr unsigned kReversed8888 = 0x8367;
        float scale[2];
        if (SDL_GL_BindTexture(texture, &scale[0], &scale[1]) != 0) return;
        texImage(kTexture2d, 0, kRgba, width, height, 0, kBgra, kReversed8888, nullptr);
        SDL_GL_UnbindTexture(texture);
    };
}

}  // namespace

void SuitSoftwareRendererTo(PixelSize window) {
    // Each thread takes a band of the window, and one that draws fewer pixels than this waits more than it works.
    constexpr double kPixelsPerThread = 130'000;
    const double pixels = static_cast<double>(window.width) * window.height;
    const unsigned processors = std::max(1U, std::thread::hardware_concurrency());
    const auto wanted = static_cast<unsigned>(std::lround(pixels / kPixelsPerThread));
    const unsigned threads = std::min(std::max(wanted, 2U), processors);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

void Texture::Touch() {
    static std::uint64_t versions = 0;
    version = ++versions;
}

void Texture::Update(int x, int y, const Bitmap& bitmap) {
    Touch();
    Add(x, y, bitmap);
}

void Texture::Add(int x, int y, const Bitmap& bitmap) {
    isOpaque = isOpaque && IsAllOpaque(bitmap);
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(texture.get(), &area, bitmap.pixels.data(), bitmap.width * 4);
}

void Texture::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Renderer::Renderer(Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer = SDL_CreateRenderer(window.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        Log::Warning("No accelerated drawing ({}); the game may be slow", SDL_GetError());
        renderer = SDL_CreateRenderer(window.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) throw StartupError(std::string{"nothing can draw into the window: "} + SDL_GetError());

    SDL_Texture* const probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1);
    canDrawInto = probe && SDL_SetTextureBlendMode(probe, Premultiplied()) == 0;
    SDL_DestroyTexture(probe);
    if (!canDrawInto) Log::Debug("The display cannot draw into pictures ({})", SDL_GetError());

    // Nothing is swapped out of a window that is not shown, or that is only ever copied into.
    const char* const name = OpenGlRendererName(renderer);
    copyToWindow = CopierToWindow(renderer, name);
    storeBlueFirst = BlueFirstStorer(name);
    waitsBeforeDrawingInto = IsLlvmpipe(name);
    const char* const driver = SDL_GetCurrentVideoDriver();
    keepsFrames = copyToWindow || (driver && SDL_strcmp(driver, "offscreen") == 0);
    Log::Debug("The window {} its frames", keepsFrames ? "keeps" : "does not keep");

    // A software renderer builds its code for each way of drawing the first time that it is used, which costs that
    // frame milliseconds. The ways that a first screen may not use but a level's first frame does, blending plain
    // colours and pictures sampled pixel by pixel, are built now, by triangles that are wholly transparent and change
    // no pixel.
    const SDL_Vertex unseen[] = {{{0, 0}, {0, 0, 0, 0}, {}}, {{1, 0}, {0, 0, 0, 0}, {}}, {{0, 1}, {0, 0, 0, 0}, {}}};
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, nullptr, unseen, 3, nullptr, 0);
    if (SDL_Texture* const sampled =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        const Pixel clear{};
        SDL_UpdateTexture(sampled, nullptr, &clear, sizeof clear);
        SDL_SetTextureScaleMode(sampled, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(sampled, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, sampled, unseen, 3, nullptr, 0);
        SDL_DestroyTexture(sampled);
    }
}

Renderer::~Renderer() { SDL_DestroyRenderer(renderer); }

Texture Renderer::Upload(const Bitmap& bitmap, Sampling sampling) {
    Texture uploaded = CreateBlank(bitmap.width, bitmap.height);
    SDL_SetTextureScaleMode(uploaded.texture.get(),
                            sampling == Sampling::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    uploaded.isOpaque = true;
    uploaded.Update(0, 0, bitmap);
    return uploaded;
}

Texture Renderer::CreateBlank(int width, int height) {
    Texture created = Create(width, height, false);
    SDL_SetTextureScaleMode(created.texture.get(), SDL_ScaleModeLinear);
    return created;
}

Texture Renderer::CreateTarget(int width, int height) {
    Texture created = Create(width, height, true);
    SDL_SetTextureScaleMode(created.texture.get(), SDL_ScaleModeNearest);
    created.isPremultiplied = true;
    return created;
}

Texture Renderer::Create(int width, int height, bool isTarget) {
    Texture created;
    const int access = isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    const bool isBlueFirst = isTarget && storeBlueFirst;
    created.texture.reset(SDL_CreateTexture(renderer, isBlueFirst ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32,
                                            access, width, height));
    if (!created) {
        throw StartupError(std::string{isTarget ? "the display cannot draw into a picture: "
                                                : "a picture cannot be handed to the display: "} +
                           SDL_GetError());
    }
    if (isBlueFirst) storeBlueFirst(created.texture.get(), width, height);
    created.width = width;
    created.height = height;
    created.Touch();
    return created;
}

// Mesa's software renderer gathers draws into scenes, and begins each scene in the first of its scenes that is idle. A
// scene holds on to the picture that it drew into until it is begun again, and Mesa waits for all that it has been
// given before any draw from a picture that a scene it holds may still draw into. A picture drawn in a second scene,
// while the first was busy with the frame, stayed held there for good, as the first was always idle again in time:
// every frame that drew from it then waited halfway, at home for a snapshot and in a level for a chunk of its tiles.
// Waiting here, before the picture's first draw, lets it be drawn in the first scene, which the next frame begins
// again.
void Renderer::BeginDrawingInto(Texture& texture) {
    target = &texture;
    texture.Touch();
    SDL_SetRenderTarget(renderer, texture.texture.get());
    if (waitsBeforeDrawingInto) Finish();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer);
}

// What is wholly covered is drawn without blending, which spares a software renderer a read of every pixel.
Bitmap Renderer::EndDrawingInto(ReadBack readBack) {
    Bitmap drawn;
    if (readBack == ReadBack::Yes) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(target->texture.get(), nullptr, nullptr, &width, &height);
        drawn = Bitmap(width, height);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, drawn.pixels.data(), width * 4);
    }
    target->isOpaque = readBack == ReadBack::Yes && IsAllOpaque(drawn);
    SDL_SetRenderTarget(renderer, nullptr);
    target = nullptr;
    return drawn;
}

PixelSize Renderer::OutputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer, &size.width, &size.height);
    return size;
}

void Renderer::Fill(PixelRect area, Pixel color) {
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_RenderSetClipRect(renderer, &rect);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &rect);
}

void Renderer::Clear(Pixel color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer);
}

void Renderer::SetClip(PixelRect clip) {
    const SDL_Rect area{clip.x, clip.y, clip.width, clip.height};
    SDL_RenderSetClipRect(renderer, &area);
}

void Renderer::Draw(const Texture* texture, Blend blend, std::span<const PixelVertex> vertices,
                    std::span<const int> indices) {
    if (indices.empty()) return;
    SDL_Texture* const source = texture ? texture->texture.get() : nullptr;
    // Blending costs a software renderer a read of every pixel that it covers, and changes nothing on an opaque one.
    const bool isOpaque =
        texture && texture->isOpaque && blend == Blend::Normal &&
        std::ranges::all_of(vertices, [](const PixelVertex& vertex) { return vertex.color.a == 255; });
    const SDL_BlendMode mode = isOpaque || blend == Blend::Replace   ? SDL_BLENDMODE_NONE
                               : blend == Blend::Add                 ? SDL_BLENDMODE_ADD
                               : texture && texture->isPremultiplied ? Premultiplied()
                                                                     : SDL_BLENDMODE_BLEND;
    source ? SDL_SetTextureBlendMode(source, mode) : SDL_SetRenderDrawBlendMode(renderer, mode);

    constexpr int kStride = sizeof(PixelVertex);
    const PixelVertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer, source, &first.x, kStride, reinterpret_cast<const SDL_Color*>(&first.color),
                          kStride, &first.u, kStride, static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
}

Bitmap Renderer::Capture() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Bitmap bitmap(width, height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * 4);
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

// Reading a pixel back is the only way that SDL has of waiting.
void Renderer::Finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Renderer::Present(std::span<const PixelRect> changed) {
    if (!copyToWindow) {
        SDL_RenderPresent(renderer);
        return;
    }
    SDL_RenderFlush(renderer);
    for (const PixelRect& area : changed) copyToWindow(area);
}

}  // namespace platform
