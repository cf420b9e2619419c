#pragma once

#include <future>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Static.h"
#include "engine/render/Atlas.h"
#include "engine/render/Outline.h"
#include "engine/render/Sprite.h"
#include "platform/graphics/Renderer.h"

namespace engine {

/// Where a sprite's picture lies: all of a texture of its own, or a part of an atlas page.
struct SpriteTexture {
    /// None while the sprite is being loaded.
    const platform::Texture* texture = nullptr;
    /// The whole picture, in the texture's coordinates from 0 to 1, from its top left.
    Rect uv{{0, 0}, {1, 1}};
    /// The part of the picture outside which every pixel is clear, and so is what smooth sampling draws there, in the
    /// picture's own coordinates from 0 to 1. Empty when the whole is clear.
    Rect seen{{0, 0}, {1, 1}};
    /// A polygon within `seen`, in the same coordinates and from the top left, outside which every pixel is clear too:
    /// for a round picture, which turned reaches far less than its box does. Empty where it spares little.
    std::span<const Vec2> outline;
    /// Where it spares much of the box, the triangles that are drawn of the picture, which hold what the outline does
    /// and, where the picture is not convex, less. In the outline's coordinates.
    const Footprint* footprint = nullptr;

    explicit operator bool() const { return texture != nullptr; }
    /// Where a point of the picture, at these fractions of it from its top left, lies in the texture.
    Vec2 At(Vec2 fraction) const { return uv.At(fraction); }
    Rect Of(const Rect& part) const { return {At(part.min), At(part.max)}; }
};

/// A sprite's bitmap as it comes from its file, with what of it is clear.
struct DecodedPicture {
    platform::Bitmap bitmap;
    platform::PixelRect seen{};
    std::vector<Vec2> outline;
    Footprint footprint;

    /// None where the file is missing or broken.
    static std::optional<DecodedPicture> Load(const std::string& file);
};

/// The textures of the sprites, each loaded when it is first drawn and no finer than it is drawn. A sprite that is
/// drawn larger than before, as a popup grows, keeps its coarser texture while the finer one is decoded on a thread.
class SpriteTextures {
public:
    SpriteTextures(platform::Renderer& renderer, Atlas& atlas) : renderer(renderer), atlas(atlas) {}

    /// `density` is the number of pixels that one unit of the art covers. Another level of the sprite while this one
    /// is being decoded, and none while the sprite has no texture at all: it is then noted, for `LoadMissing`.
    SpriteTexture For(Sprite sprite, float density);

    /// Asks for the coarsest level of a sprite that is about to be shown, such as one of a popup whose button is being
    /// pressed. The next frame that is drawn starts decoding it on a thread, and a later one uploads it. A frame that
    /// then draws the sprite at that level need not wait for it; one that draws it at another level loads that one
    /// as if nothing had been asked for.
    static void WarmAhead(Sprite sprite) { wanted->insert(sprite); }
    /// The same for a sprite of a popup that is built as a scene loads: the next frame that is drawn loads it first,
    /// all at once with the others, as it loads what it draws itself.
    static void LoadAhead(Sprite sprite) { needed->insert(sprite); }
    /// Loads what `LoadAhead` asked for, side by side on several threads. Throws a `LoadError` when a bitmap is
    /// missing.
    void LoadNeeded();

    bool IsAnyMissing() const { return !missing.empty(); }
    /// Loads what was missed, side by side on several threads. Throws a `LoadError` when a bitmap is missing.
    void LoadMissing();

    /// Uploads some of the finer levels that have been decoded since, a frame's share, or waits for them all. Either
    /// throws a `LoadError` when a bitmap is missing.
    void UploadRefined();
    void FinishRefining();
    bool IsRefining() const { return !refining.empty(); }

private:
    /// Level 0 is the 2x bitmap, and then come the 1x, 0.75x, 0.5x and 0.25x ones.
    using Key = std::pair<Sprite, int>;

    void Upload(const Key& key, std::optional<DecodedPicture> picture);
    /// Waits for the key if it is being decoded on a thread, and uploads it: false when it is not.
    bool UploadDecoding(const Key& key);
    /// Decodes these side by side on several threads, and uploads them in their order.
    void Load(const std::vector<Key>& keys);
    void StartWarming();
    /// Starts decoding these on threads, for `refining`.
    void DecodeAhead(const std::vector<Key>& keys);

    static inline Static<std::set<Sprite>> wanted;
    static inline Static<std::set<Sprite>> needed;

    /// A small picture is packed into the atlas, and a large one has a texture of its own.
    struct Loaded {
        platform::Texture own;
        SpriteTexture shown;
        std::vector<Vec2> outline;
        Footprint footprint;
    };

    platform::Renderer& renderer;
    Atlas& atlas;
    std::map<Key, Loaded> textures;
    std::set<Key> missing;
    /// Sprites of which only a level that was asked for ahead is known, which stands in for no other.
    std::set<Sprite> warmedOnly;
    /// Filled by `decoders`.
    std::map<Key, std::future<std::optional<DecodedPicture>>> refining;
    /// Last, so that the threads have ended before what they fill goes.
    std::vector<std::future<void>> decoders;
};

}  // namespace engine
