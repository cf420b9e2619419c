#pragma once

#include <future>
#include <map>
#include <optional>
#include <set>

#include "engine/base/Static.h"
#include "engine/render/Sprite.h"
#include "platform/graphics/Renderer.h"

namespace engine {

/// The textures of the sprites, each loaded when it is first drawn and no finer than it is drawn. A sprite that is
/// drawn larger than before, as a popup grows, keeps its coarser texture while the finer one is decoded on a thread.
class SpriteTextures {
public:
    explicit SpriteTextures(platform::Renderer& renderer) : renderer(renderer) {}

    /// `density` is the number of pixels that one unit of the art covers. Another level of the sprite while this one
    /// is being decoded, and none while the sprite has no texture at all: it is then noted, for `LoadMissing`.
    const platform::Texture* For(Sprite sprite, float density);

    /// Asks for the coarsest level of a sprite that is about to be shown, such as one of a popup whose button is being
    /// pressed. The next frame that is drawn starts decoding it on a thread, and a later one uploads it. A frame that
    /// then draws the sprite at that level need not wait for it; one that draws it at another level loads that one
    /// as if nothing had been asked for.
    static void WarmAhead(Sprite sprite) { wanted->insert(sprite); }

    bool IsAnyMissing() const { return !missing.empty(); }
    /// Loads what was missed, side by side on several threads. Throws a `LoadError` when a bitmap is missing.
    void LoadMissing();

    /// Uploads the finer levels that have been decoded since, or waits for them all. Either throws a `LoadError` when
    /// a bitmap is missing.
    void UploadRefined();
    void FinishRefining();
    bool IsRefining() const { return !refining.empty(); }

private:
    /// Level 0 is the 2x bitmap, and then come the 1x, 0.75x, 0.5x and 0.25x ones.
    using Key = std::pair<Sprite, int>;

    void Upload(const Key& key, const std::optional<platform::Bitmap>& bitmap);
    void StartWarming();
    /// Starts decoding these on threads, for `refining`.
    void DecodeAhead(const std::vector<Key>& keys);

    static inline Static<std::set<Sprite>> wanted;

    platform::Renderer& renderer;
    std::map<Key, platform::Texture> textures;
    std::set<Key> missing;
    /// Sprites of which only a level that was asked for ahead is known, which stands in for no other.
    std::set<Sprite> warmedOnly;
    /// Filled by `decoders`.
    std::map<Key, std::future<std::optional<platform::Bitmap>>> refining;
    /// Last, so that the threads have ended before what they fill goes.
    std::vector<std::future<void>> decoders;
};

}  // namespace engine
