#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <memory>

#include <SDL_image.h>
#include <png.h>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// Shares the bitmap's pixels.
Surface AsSurface(const Bitmap& bitmap) {
    return Surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32)};
}

}  // namespace

// Straight into the bitmap, with nothing shared, so that threads may load pictures side by side.
std::optional<Bitmap> Bitmap::LoadPng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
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
