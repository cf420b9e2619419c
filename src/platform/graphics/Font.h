#pragma once

#include <memory>
#include <string>

#include "platform/graphics/Bitmap.h"

namespace platform {

/// One face of the installed typeface. Its measures are in ems, and it needs no window.
class Font {
public:
    /// A white shape that is cropped to its ink.
    struct Glyph {
        /// The same shape grown all round by this many pixels, with round corners.
        Glyph Grown(float radius) const;

        Bitmap bitmap;
        /// From the pen on the baseline to the bitmap's top left corner, in pixels to the right and up.
        int left = 0;
        int top = 0;
    };

    /// `face` is "Black", "SemiBold" and so on. Throws a `StartupError` when it is not installed.
    static Font Load(const std::string& face);

    Font(Font&&) noexcept;
    ~Font();

    float CapHeight() const;

    /// How far the pen moves over `letter` when `next` follows it, kerning included.
    float Advance(char32_t letter, char32_t next) const;

    Glyph Render(char32_t letter, int pixelsPerEm) const;

private:
    struct State;

    explicit Font(const std::string& file);

    std::unique_ptr<State> state;
};

}  // namespace platform
