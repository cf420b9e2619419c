#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// Shares the bitmap's pixels.
Surface AsSurface(const Bitmap& bitmap) {
    return Surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32)};
}

}  // namespace

std::optional<Bitmap> Bitmap::LoadPng(const std::string& file) {
    const Surface loaded{IMG_Load(file.c_str())};
    if (!loaded) return std::nullopt;
    Bitmap bitmap(loaded->w, loaded->h);
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, AsSurface(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

bool Bitmap::SavePng(const std::string& file) const { return IMG_SavePNG(AsSurface(*this).get(), file.c_str()) == 0; }

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Colours count by their alpha, or the black of empty pixels would creep into the edges.
            int r = 0, g = 0, b = 0, a = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel p = At(std::min(2 * x + corner % 2, width - 1), std::min(2 * y + corner / 2, height - 1));
                r += p.r * p.a;
                g += p.g * p.a;
                b += p.b * p.a;
                a += p.a;
            }
            if (a == 0) continue;
            half.At(x, y) = {static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
                             static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>((a + 2) / 4)};
        }
    }
    return half;
}

}  // namespace platform
