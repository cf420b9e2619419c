#include "platform/graphics/Font.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "platform/StartupError.h"
#include "platform/Utf8.h"

namespace platform {
namespace {

/// The library measures in whole pixels, so it is asked at a size at which a pixel is nothing.
constexpr int kMeasuringSize = 1024;

/// Empty pixels are white too, or filtering would darken the edges.
constexpr Pixel kClear{255, 255, 255, 0};

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

struct Release {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Where a letter's ink begins, from the pen.
struct Bearing {
    int left = 0;
    int top = 0;
};

Bearing BearingOf(TTF_Font* font, char32_t letter) {
    Bearing bearing;
    TTF_GlyphMetrics32(font, letter, &bearing.left, nullptr, nullptr, &bearing.top, nullptr);
    return bearing;
}

/// How far the pen moves over the letters and a space, which keeps the last one's overhang out of the measure.
int PenTravel(TTF_Font* font, const std::u32string& letters) {
    int width = 0;
    TTF_SizeUTF8(font, EncodeUtf8(letters + U' ').c_str(), &width, nullptr);
    return width + std::min(0, BearingOf(font, letters.front()).left);
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint32*>(surface.pixels)[y * (surface.pitch / 4) + x] >> surface.format->Ashift;
}

SDL_Rect InkOf(const SDL_Surface& surface) {
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

bool IsOnEdge(const Bitmap& shape, int x, int y) {
    if (shape.At(x, y).a == 0) return false;
    if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return true;
    return std::min({shape.At(x - 1, y).a, shape.At(x + 1, y).a, shape.At(x, y - 1).a, shape.At(x, y + 1).a}) < 128;
}

}  // namespace

struct Font::State {
    TTF_Font* At(int pixelsPerEm) {
        if (std::exchange(size, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(font.get(), size);
        return font.get();
    }

    Library library;
    std::unique_ptr<TTF_Font, Release> font;
    int size = kMeasuringSize;
    float capHeight = 0;
    std::map<std::pair<char32_t, char32_t>, float> advances;
    /// The pen's travel over each letter alone, which every pair that starts with another letter subtracts.
    std::map<char32_t, int> travels;
};

Font Font::Load(const std::string& face) { return Font(VELKRANE_FONT_FOLDER "/Inter-" + face + ".otf"); }

Font::Font(const std::string& file) : state(std::make_unique<State>()) {
    state->font.reset(TTF_OpenFont(file.c_str(), kMeasuringSize));
    if (!state->font) throw StartupError("the typeface " + file + " cannot be read; install fonts-inter");
    TTF_SetFontHinting(state->font.get(), TTF_HINTING_NONE);
    state->capHeight = static_cast<float>(BearingOf(state->font.get(), 'H').top) / kMeasuringSize;
}

Font::Font(Font&&) noexcept = default;
Font::~Font() = default;

float Font::CapHeight() const { return state->capHeight; }

// The library's own query for kerning reads only a table that this typeface lacks; measuring a text does kern.
float Font::Advance(char32_t letter, char32_t next) const {
    const auto [entry, isNew] = state->advances.try_emplace({letter, next});
    if (isNew) {
        TTF_Font* font = state->At(kMeasuringSize);
        const auto [alone, isFirst] = state->travels.try_emplace(next);
        if (isFirst) alone->second = PenTravel(font, {next});
        entry->second = static_cast<float>(PenTravel(font, {letter, next}) - alone->second) / kMeasuringSize;
    }
    return entry->second;
}

Font::Glyph Font::Render(char32_t letter, int pixelsPerEm) const {
    TTF_Font* font = state->At(pixelsPerEm);
    const std::unique_ptr<SDL_Surface, Release> line{TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255})};
    if (!line) return {};

    const SDL_Rect ink = InkOf(*line);
    const Bearing bearing = BearingOf(font, letter);
    Glyph glyph{Bitmap(ink.w, ink.h, kClear), ink.x + std::min(0, bearing.left),
                std::max(TTF_FontAscent(font), bearing.top) - ink.y};
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x) glyph.bitmap.At(x, y).a = AlphaAt(*line, ink.x + x, ink.y + y);
    }
    return glyph;
}

// Stamps a disc on every pixel of the edge. How much of that pixel is covered tells where in it the edge runs.
Font::Glyph Font::Glyph::Grown(float radius) const {
    const int reach = static_cast<int>(std::ceil(radius));
    Glyph grown{Bitmap(bitmap.width + 2 * reach, bitmap.height + 2 * reach, kClear), left - reach, top + reach};

    // The disc's points, the most covered first. A point adds nothing where the pixel stamped on it is no more
    // covered than the point falls short, so each stamp stops there.
    struct Point {
        std::ptrdiff_t offset;
        int cover;
    };
    std::vector<Point> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const int cover = static_cast<int>((radius - std::hypot(x, y)) * 255);
            if (cover > -255) disc.push_back({static_cast<std::ptrdiff_t>(y) * grown.bitmap.width + x, cover});
        }
    }
    std::ranges::stable_sort(disc, std::greater{}, &Point::cover);

    const auto cover = [](Pixel& pixel, int alpha) {
        pixel.a = static_cast<std::uint8_t>(std::clamp<int>(alpha, pixel.a, 255));
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const int alpha = bitmap.At(x, y).a;
            Pixel* const middle = &grown.bitmap.At(x + reach, y + reach);
            cover(*middle, alpha);
            if (!IsOnEdge(bitmap, x, y)) continue;
            for (const Point& point : disc) {
                if (alpha + point.cover <= 0) break;
                cover(middle[point.offset], alpha + point.cover);
            }
        }
    }
    return grown;
}

}  // namespace platform
