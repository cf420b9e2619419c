#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Keeps a large block of pixels out of the heap and hands it straight back to the system when it is let go of. A
/// picture is decoded on a thread and let go of once it has been uploaded: in the heap, among what the renderer
/// allocates meanwhile, it would leave a hole that counts against the game's memory until the end.
void* AllocatePixels(std::size_t bytes);
void FreePixels(void* block, std::size_t bytes);

template <typename T>
struct PixelAllocator {
    using value_type = T;

    PixelAllocator() = default;
    template <typename U>
    explicit(false) PixelAllocator(const PixelAllocator<U>& /*other*/) {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocatePixels(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) { FreePixels(block, count * sizeof(T)); }

    friend bool operator==(PixelAllocator /*left*/, PixelAllocator /*right*/) { return true; }
};

/// A picture in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    static std::optional<Bitmap> LoadPng(const std::string& file);
    /// Hands back to the system what the heap holds free: loading a batch of pictures leaves holes in it.
    static void ReturnFreedMemory();
    bool SavePng(const std::string& file) const;

    /// The box around the pixels that are not clear, with one more all round, as far as smooth sampling reaches.
    /// Empty when the whole is clear.
    PixelRect SeenPart() const;
    /// What lies around a picture packed among others, as far as smooth sampling reads beyond its edge: nothing, or
    /// the pixel at the edge again, as if the picture were a texture of its own.
    enum class Border { Clear, Repeated };
    /// A copy with `width` more pixels all round. A clear border keeps the colour of the edge beside it.
    Bitmap WithBorder(int width, Border border) const;

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel, PixelAllocator<Pixel>> pixels;
};

}  // namespace platform
