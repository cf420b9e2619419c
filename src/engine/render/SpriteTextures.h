#pragma once

#include <map>

#include "engine/render/Sprite.h"
#include "platform/graphics/Renderer.h"

namespace engine {

/// The textures of the sprites, each loaded when it is first drawn and no finer than it is drawn.
class SpriteTextures {
public:
    explicit SpriteTextures(platform::Renderer& renderer) : renderer(renderer) {}

    /// `density` is the number of pixels that one unit of the art covers.
    const platform::Texture& For(Sprite sprite, float density);

private:
    platform::Renderer& renderer;
    /// By sprite and level: level 0 is the 2x bitmap, and each further one is half the last.
    std::map<std::pair<Sprite, int>, platform::Texture> textures;
};

}  // namespace engine
