#include "engine/render/SpriteTextures.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/assets/LoadError.h"
#include "engine/render/Outline.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// Decoding is all that the threads do, so a few are enough to hide the largest picture behind the others.
constexpr unsigned kMostThreads = 8;
/// The level of the bitmaps at three quarters of the 1x size.
constexpr int kThreeQuarters = 2;
/// The level of the smallest bitmaps, a sixteenth of the 2x one, at which a popup starts to grow.
constexpr int kCoarsest = 4;
/// How long a frame spends uploading the finer levels that have been decoded.
constexpr std::chrono::milliseconds kUploadingPerFrame{2};
/// As many as a popup that was asked for ahead may still lack when it opens.
constexpr std::size_t kFewPictures = 16;

// Linear filtering shimmers when it shrinks a picture to less than half. The coarser levels are drawn by the build,
// so that a picture shown small costs no more to load than its size.
int LevelFor(float density) {
    const bool windowNeeds2x = Screen::Instance().PixelsPerUnit() > 1;
    // In a small window only what is much enlarged, such as a character in a menu, is worth the larger picture.
    if (density > (windowNeeds2x ? 1.05f : 1.2f)) return 0;
    // A canvas in a window three quarters of its size is drawn at 0.75, give or take a rounding, and is as sharp from
    // pictures drawn at that size. Others are sharper shrunk from the level above.
    if (density >= 0.74f && density <= 0.76f) return kThreeQuarters;
    if (density >= 0.5f) return 1;
    return density >= 0.25f ? 3 : 4;
}

struct Decoding {
    Sprite sprite;
    int level = 0;
    std::optional<DecodedPicture> picture;

    std::string File() const {
        static constexpr const char* kFolders[] = {"/2x/", "/1x/", "/0.75x/", "/0.5x/", "/0.25x/"};
        return Assets::Instance().BitmapFolder() + kFolders[level] + sprite->name + ".png";
    }

    void Run() { picture = DecodedPicture::Load(File()); }
};

/// Hands out the decodings to threads, and gives them back in their order, so that where each lands in the atlas does
/// not hang on which thread was quicker.
class DecodingQueue {
public:
    explicit DecodingQueue(std::vector<Decoding>& decodings) : decodings(decodings), isDone(decodings.size()) {
        const std::size_t workers =
            std::min<std::size_t>({std::max(std::thread::hardware_concurrency(), 1u), decodings.size(), kMostThreads}) -
            1;
        for (std::size_t i = 0; i < workers; ++i) threads.emplace_back([this] { Work(); });
    }

    /// While the next is not done, the caller decodes others itself: on a busy machine the threads may be slow to
    /// start.
    Decoding& Next() {
        const std::size_t wanted = handedBack++;
        std::unique_lock lock(mutex);
        while (!isDone[wanted]) {
            if (const std::size_t i = next++; i < decodings.size()) {
                lock.unlock();
                decodings[i].Run();
                lock.lock();
                isDone[i] = true;
            } else {
                doneChanged.wait(lock);
            }
        }
        return decodings[wanted];
    }

private:
    void Work() {
        for (std::size_t i; (i = next++) < decodings.size();) {
            decodings[i].Run();
            const std::scoped_lock lock(mutex);
            isDone[i] = true;
            doneChanged.notify_one();
        }
    }

    std::vector<Decoding>& decodings;
    std::atomic<std::size_t> next = 0;
    std::size_t handedBack = 0;
    std::mutex mutex;
    std::condition_variable doneChanged;
    /// By the mutex.
    std::vector<bool> isDone;
    // Last, so that the threads are joined before anything that they use goes.
    std::vector<std::jthread> threads;
};

}  // namespace

// Where a picture is clear is worked out as it is decoded, on a thread.
std::optional<DecodedPicture> DecodedPicture::Load(const std::string& file) {
    std::optional<platform::Bitmap> bitmap = platform::Bitmap::LoadPng(file);
    if (!bitmap) return std::nullopt;
    DecodedPicture picture{std::move(*bitmap)};
    picture.seen = picture.bitmap.SeenPart();
    picture.outline = OutlineOf(picture.bitmap, picture.seen);
    picture.footprint = FootprintOf(picture.bitmap, picture.seen, picture.outline);
    return picture;
}

SpriteTexture SpriteTextures::For(Sprite sprite, float density) {
    const Key key{sprite, LevelFor(density)};
    if (const auto found = textures.find(key); found != textures.end()) {
        warmedOnly.erase(sprite);
        return found->second.shown;
    }
    // Once a sprite has been drawn larger, as a popup grows, its 1x picture serves as well, and takes no more memory.
    if (key.second == kThreeQuarters) {
        if (const auto found = textures.find({sprite, 1}); found != textures.end()) return found->second.shown;
    }
    // The finest level that the sprite has stands in for this one.
    const auto standIn = textures.lower_bound({sprite, 0});
    if (standIn == textures.end() || standIn->first.first != sprite || warmedOnly.contains(sprite)) {
        missing.insert(key);
        return {};
    }
    if (!refining.contains(key)) DecodeAhead({key});
    return standIn->second.shown;
}

// A popup that grows asks for the finer levels of all its pictures at once, and the coarser ones stand in meanwhile.
void SpriteTextures::UploadRefined() {
    const auto end = std::chrono::steady_clock::now() + kUploadingPerFrame;
    for (auto entry = refining.begin(); entry != refining.end() && std::chrono::steady_clock::now() < end;) {
        if (entry->second.wait_for(std::chrono::seconds{0}) == std::future_status::timeout) {
            ++entry;
            continue;
        }
        Upload(entry->first, entry->second.get());
        entry = refining.erase(entry);
    }
    StartWarming();
}

void SpriteTextures::StartWarming() {
    std::vector<Key> keys;
    for (const Sprite sprite : std::exchange(*wanted, {})) {
        const auto known = textures.lower_bound({sprite, 0});
        const auto decoding = refining.lower_bound({sprite, 0});
        const bool isKnown = known != textures.end() && known->first.first == sprite;
        const bool isDecoding = decoding != refining.end() && decoding->first.first == sprite;
        if (!isKnown && !isDecoding) keys.push_back({sprite, kCoarsest});
    }
    for (const Key& key : keys) warmedOnly.insert(key.first);
    DecodeAhead(keys);
}

// All at once, each thread taking a share, since a tap leaves only a few frames before the popup opens.
void SpriteTextures::DecodeAhead(const std::vector<Key>& keys) {
    if (keys.empty()) return;
    using Share = std::vector<std::pair<std::string, std::promise<std::optional<DecodedPicture>>>>;
    std::vector<Share> shares(std::min<std::size_t>(keys.size(), kMostThreads));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto& [file, promise] = shares[i % shares.size()].emplace_back(Decoding{keys[i].first, keys[i].second}.File(),
                                                                       std::promise<std::optional<DecodedPicture>>{});
        refining.emplace(keys[i], promise.get_future());
    }
    // A share that no thread can take is decoded here. A decoding that fails hands its failure on to every picture of
    // its share that it had not reached.
    const auto decode = [](Share& share) {
        for (auto next = share.begin(); next != share.end(); ++next) {
            try {
                next->second.set_value(DecodedPicture::Load(next->first));
            } catch (...) {
                for (; next != share.end(); ++next) next->second.set_exception(std::current_exception());
                return;
            }
        }
    };
    for (Share& share : shares) {
        // Shared, so that it is still there if the thread cannot be started.
        auto held = std::make_shared<Share>(std::move(share));
        try {
            decoders.push_back(std::async(std::launch::async, [decode, held] { decode(*held); }));
        } catch (const std::system_error&) {
            decode(*held);
        }
    }
    std::erase_if(decoders, [](const std::future<void>& decoder) {
        return decoder.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
    });
}

void SpriteTextures::FinishRefining() {
    for (auto& [key, picture] : std::exchange(refining, {})) Upload(key, picture.get());
}

void SpriteTextures::Upload(const Key& key, std::optional<DecodedPicture> picture) {
    if (!picture) {
        throw LoadError({Decoding{key.first, key.second}.File()},
                        "the bitmap is missing or broken; build the game again");
    }
    const platform::Bitmap& bitmap = picture->bitmap;
    Loaded& loaded = textures[key];
    const Vec2 size(bitmap.width, bitmap.height);
    const platform::PixelRect seen = picture->seen;
    loaded.shown.seen = {Vec2(seen.x, seen.y) / size, Vec2(seen.x + seen.width, seen.y + seen.height) / size};
    loaded.outline = std::move(picture->outline);
    loaded.shown.outline = loaded.outline;
    loaded.footprint = std::move(picture->footprint);
    loaded.shown.footprint = loaded.footprint.triangles.empty() ? nullptr : &loaded.footprint;
    if (Atlas::Takes(bitmap.width, bitmap.height)) {
        const Atlas::Place place = atlas.Add(bitmap.WithBorder(1, platform::Bitmap::Border::Repeated));
        loaded.shown.texture = place.page;
        loaded.shown.uv = place.Uv({Vec2(1), Vec2(1) + size});
    } else {
        loaded.own = renderer.Upload(bitmap);
        loaded.shown.texture = &loaded.own;
    }
}

// One that was asked for ahead is nearly there.
bool SpriteTextures::UploadDecoding(const Key& key) {
    const auto decoding = refining.find(key);
    if (decoding == refining.end()) return false;
    Upload(key, decoding->second.get());
    refining.erase(decoding);
    return true;
}

void SpriteTextures::LoadMissing() {
    std::vector<Key> keys;
    for (const auto& key : std::exchange(missing, {})) {
        if (!UploadDecoding(key)) keys.push_back(key);
        warmedOnly.erase(key.first);
    }
    Load(keys);
}

void SpriteTextures::LoadNeeded() {
    std::vector<Key> keys;
    for (const Sprite sprite : std::exchange(*needed, {})) {
        const auto known = textures.lower_bound({sprite, 0});
        if (known != textures.end() && known->first.first == sprite) continue;
        const Key key{sprite, kCoarsest};
        if (!UploadDecoding(key)) keys.push_back(key);
        warmedOnly.insert(sprite);
    }
    Load(keys);
}

// Each bitmap is let go of as soon as it has been uploaded, so that no more of them are held at once than there are
// threads, and what decoding many of them left in the heap goes back to the system once they all are. A few leave
// little, and the pages given back would cost the renderer a fault each as it takes them again in the same frame.
void SpriteTextures::Load(const std::vector<Key>& keys) {
    // With nothing to decode, the queue would count its threads down from nought.
    if (keys.empty()) return;
    std::vector<Decoding> decodings;
    decodings.reserve(keys.size());
    for (const auto& [sprite, level] : keys) decodings.push_back({sprite, level});
    // A character's parts lie side by side in its folder, and so in the atlas, and are drawn one after another.
    std::ranges::sort(decodings, {},
                      [](const Decoding& decoding) { return std::tie(decoding.sprite->name, decoding.level); });
    DecodingQueue queue(decodings);
    for (std::size_t uploaded = 0; uploaded < decodings.size(); ++uploaded) {
        Decoding& decoding = queue.Next();
        Upload({decoding.sprite, decoding.level}, std::move(decoding.picture));
        decoding.picture.reset();
    }
    if (decodings.size() > kFewPictures) platform::Bitmap::ReturnFreedMemory();
}

}  // namespace engine
