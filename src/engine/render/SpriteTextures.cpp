#include "engine/render/SpriteTextures.h"

#include "engine/assets/Assets.h"
#include "engine/assets/LoadError.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Linear filtering shimmers when it shrinks a picture to less than half.
int LevelFor(float density) {
    constexpr int kCoarsest = 3;
    const bool windowNeeds2x = Screen::Instance().PixelsPerUnit() > 1;
    // In a small window only what is much enlarged, such as a character in a menu, is worth the larger picture.
    if (density > (windowNeeds2x ? 1.05f : 1.2f)) return 0;
    int level = 1;
    for (; density < 0.5f && level < kCoarsest; ++level) density *= 2;
    return level;
}

}  // namespace

const platform::Texture& SpriteTextures::For(Sprite sprite, float density) {
    const int level = LevelFor(density);
    platform::Texture& texture = textures[{sprite, level}];
    if (texture) return texture;

    const std::string file = Assets::Instance().BitmapFolder() + (level == 0 ? "/2x/" : "/1x/") + sprite->name + ".png";
    std::optional<platform::Bitmap> bitmap = platform::Bitmap::LoadPng(file);
    if (!bitmap) throw LoadError({file}, "the bitmap is missing or broken; build the game again");
    for (int halved = 1; halved < level; ++halved) bitmap = bitmap->Halved();
    return texture = renderer.Upload(*bitmap);
}

}  // namespace engine
