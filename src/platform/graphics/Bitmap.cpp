#include "platform/graphics/Bitmap.h"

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

}  // namespace platform
