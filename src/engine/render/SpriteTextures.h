#pragma once

#include <map>
#include <set>

#include "engine/render/Sprite.h"
#include "platform/graphics/Renderer.h"

namespace engine {

/// The textures of the sprites, each loaded when it is first drawn and no finer than it is drawn.
class SpriteTextures {
public:
    explicit SpriteTextures(platform::Renderer& renderer) : renderer(renderer) {}

    /// `density` is the number of pixels that one unit of the art covers. None while it has not been loaded: it is
    /// then noted, for `LoadMissing`.
    const platform::Texture* For(Sprite sprite, float density);

    bool IsAnyMissing() const { return !missing.empty(); }
    /// Loads what was missed, side by side on several threads. Throws a `LoadError` when a bitmap is missing.
    void LoadMissing();

private:
    /// Level 0 is the 2x bitmap, and each further one is half the last.
    using Key = std::pair<Sprite, int>;

    platform::Renderer& renderer;
    std::map<Key, platform::Texture> textures;
    std::set<Key> missing;
};

}  // namespace engine
