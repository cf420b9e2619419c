#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// One unit of art is one canvas unit; this many of them are one world unit.
constexpr float kArtUnitsPerWorldUnit = 128;

/// A picture, by its path below art/: "icons/coin". Cheap to copy, and good until the app ends.
class Sprite {
public:
    /// What the drawing's root element says: `width`, `height` and, for a nine-slice, `data-slice`.
    struct Info {
        static Info Load(const std::string& name);

        std::string name;
        Vec2 size;
        /// The widths of the borders that do not stretch.
        Vec2 bottomLeft;
        Vec2 topRight;
    };

    static bool Exists(std::string_view name);

    Sprite() = default;
    /// Throws a `LoadError` when there is no such picture.
    explicit Sprite(std::string_view name);

    explicit operator bool() const { return info != nullptr; }
    const Info* operator->() const { return info; }
    bool IsSliced() const { return info->bottomLeft != Vec2{} || info->topRight != Vec2{}; }
    auto operator<=>(const Sprite&) const = default;

private:
    const Info* info = nullptr;
};

/// The empty text is no sprite.
void ParseValue(std::string_view text, Sprite& value);

}  // namespace engine
