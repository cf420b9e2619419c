#include "engine/render/SpriteTextures.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/assets/LoadError.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// Decoding is all that the threads do, so a few are enough to hide the largest picture behind the others.
constexpr unsigned kMostThreads = 8;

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
    std::optional<platform::Bitmap> bitmap;

    void Run() {
        bitmap = platform::Bitmap::LoadPng(file);
        for (int halved = 1; bitmap && halved < level; ++halved) bitmap = bitmap->Halved();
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
        decodings.push_back(
            {Assets::Instance().BitmapFolder() + (level == 0 ? "/2x/" : "/1x/") + sprite->name + ".png", level});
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
    for (const Decoding& decoding : decodings) {
        if (!decoding.bitmap) throw LoadError({decoding.file}, "the bitmap is missing or broken; build the game again");
        textures[*key++] = renderer.Upload(*decoding.bitmap);
    }
    missing.clear();
}

}  // namespace engine
