#include "engine/render/SpriteTextures.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/assets/LoadError.h"
#include "engine/base/Time.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// Decoding is all that the threads do, so a few are enough to hide the largest picture behind the others.
constexpr unsigned kMostThreads = 8;
/// Longer than a popup takes to open.
constexpr int kKeptFrames = 2 * Time::kFramesPerSecond;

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

struct Decoding {
    std::string file;
    int level = 0;
    /// Of the file, when it has been decoded before.
    std::shared_ptr<const platform::Bitmap> source;
    std::optional<platform::Bitmap> bitmap;

    void Run() {
        if (!source) {
            std::optional<platform::Bitmap> decoded = platform::Bitmap::LoadPng(file);
            if (!decoded) return;
            source = std::make_shared<const platform::Bitmap>(std::move(*decoded));
        }
        if (level <= 1) {
            bitmap = *source;
            return;
        }
        bitmap = source->Halved();
        for (int halved = 2; halved < level; ++halved) bitmap = bitmap->Halved();
    }
};

}  // namespace

const platform::Texture* SpriteTextures::For(Sprite sprite, float density) {
    const Key key{sprite, LevelFor(density)};
    if (const auto found = textures.find(key); found != textures.end()) return &found->second;
    missing.insert(key);
    return nullptr;
}

void SpriteTextures::LoadMissing() {
    std::vector<Decoding> decodings;
    for (const auto& [sprite, level] : missing) {
        const auto found = level > 0 ? kept.find(sprite) : kept.end();
        decodings.push_back({Assets::Instance().BitmapFolder() + (level == 0 ? "/2x/" : "/1x/") + sprite->name + ".png",
                             level, found != kept.end() ? found->second.bitmap : nullptr});
    }

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < decodings.size();) decodings[i].Run();
    };
    {
        const std::size_t helpers = std::min<std::size_t>(std::max(std::thread::hardware_concurrency(), 1u),
                                                          std::min<std::size_t>(decodings.size(), kMostThreads)) -
                                    1;
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
        work();
    }

    auto key = missing.begin();
    for (Decoding& decoding : decodings) {
        if (!decoding.bitmap) throw LoadError({decoding.file}, "the bitmap is missing or broken; build the game again");
        const auto [sprite, level] = *key++;
        textures[{sprite, level}] = renderer.Upload(*decoding.bitmap);
        if (textures.contains({sprite, 1})) {
            kept.erase(sprite);
        } else if (level > 1) {
            kept[sprite] = {std::move(decoding.source), Time::FrameCount()};
        }
    }
    missing.clear();
}

void SpriteTextures::EndFrame() {
    std::erase_if(kept, [](const auto& entry) { return Time::FrameCount() - entry.second.frame > kKeptFrames; });
}

}  // namespace engine
