/*
 * Loads, saves, measures and pads pictures, and supplies the memory for their pixels. Large blocks
 * are mapped straight from the system and small ones come from the heap, with the size alone
 * telling which. Loading and saving go by 4 bytes to a pixel in the order r, g, b, a, with no gaps
 * between rows.
 */
#include "platform/graphics/Bitmap.h"

#include <algorithm>
#include <memory>
#include <new>

#include <SDL_image.h>
#include <malloc.h>
#include <png.h>
#include <sys/mman.h>

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// Shares the bitmap's pixels.
Surface AsSurface(const Bitmap& bitmap) {
    // The surface owns no pixels, so the bitmap must outlive it.
    return Surface{SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                      bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32)};
}

}  // namespace

// Smaller blocks, such as glyphs, are few and stay in the heap.
constexpr std::size_t kLargePixels = 64 << 10;

void* AllocatePixels(std::size_t bytes) {
    // A picture of 128 by 128 takes 65536 bytes and is the smallest square one to be mapped.
    if (bytes < kLargePixels) return ::operator new(bytes);
    void* const block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return block;
}

void FreePixels(void* block, std::size_t bytes) {
    // Must make the same choice as `AllocatePixels`, so `bytes` has to be the size that was asked
    // for there.
    if (bytes < kLargePixels) {
        ::operator delete(block);
    } else {
        munmap(block, bytes);
    }
}

// Straight into the bitmap, with nothing shared, so that threads may load pictures side by side.
std::optional<Bitmap> Bitmap::LoadPng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    // Set between the two steps: the first reads the size that the bitmap needs, and the second
    // converts any kind of PNG, grey or with a palette, to this layout.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    return bitmap;
}

PixelRect Bitmap::SeenPart() const {
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &pixels[static_cast<std::size_t>(y) * width];
        int first = 0;
        while (first < width && row[first].a == 0) ++first;
        // Past this check the row has a pixel that is not clear, which is what stops the scan from
        // the right.
        if (first == width) continue;
        int end = width;
        while (row[end - 1].a == 0) --end;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    // `right` lies one past a seen pixel, so it is 0 only if there was none.
    if (right == 0) return {};
    // A lone pixel at x = 5 in a width of 10 has edges 5 and 6, which become 4 and 7. At x = 0
    // they become 0 and 2, as the box stays inside the picture.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    right = std::min(right + 1, width);
    bottom = std::min(bottom + 1, height);
    return {left, top, right - left, bottom - top};
}

// The parameter hides the member of the same name, hence `this->width`. The picture must not be
// empty, since each new pixel copies the nearest old one. With a border of 2, a 3 by 3 picture
// becomes 7 by 7, and x = 0 reads column 0.
Bitmap Bitmap::WithBorder(int width, Border border) const {
    Bitmap bordered(this->width + 2 * width, height + 2 * width);
    for (int y = 0; y < bordered.height; ++y) {
        const int fromY = std::clamp(y - width, 0, height - 1);
        for (int x = 0; x < bordered.width; ++x) {
            const int fromX = std::clamp(x - width, 0, this->width - 1);
            Pixel& pixel = bordered.At(x, y) = At(fromX, fromY);
            // Clamping moves a coordinate only in the border. Clearing the alpha alone keeps
            // smooth sampling from blending black into the edge.
            if (border == Border::Clear && (fromX != x - width || fromY != y - width)) pixel.a = 0;
        }
    }
    return bordered;
}

void Bitmap::ReturnFreedMemory() { malloc_trim(0); }

bool Bitmap::SavePng(const std::string& file) const { return IMG_SavePNG(AsSurface(*this).get(), file.c_str()) == 0; }

}  // namespace platform
