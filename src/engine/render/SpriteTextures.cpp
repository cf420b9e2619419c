#include "engine/render/SpriteTextures.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/assets/LoadError.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

/// Decoding is all that the threads do, so a few are enough to hide the largest picture behind the others.
constexpr unsigned kMostThreads = 8;
/// The level of the bitmaps at three quarters of the 1x size.
constexpr int kThreeQuarters = 2;
/// The level of the smallest bitmaps, a sixteenth of the 2x one, at which a popup starts to grow.
constexpr int kCoarsest = 4;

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
    std::optional<platform::Bitmap> bitmap;

    std::string File() const {
        static constexpr const char* kFolders[] = {"/2x/", "/1x/", "/0.75x/", "/0.5x/", "/0.25x/"};
        return Assets::Instance().BitmapFolder() + kFolders[level] + sprite->name + ".png";
    }

    void Run() { bitmap = platform::Bitmap::LoadPng(File()); }
};

/// Hands out the decodings to threads, and takes them back in the order in which they are done.
class DecodingQueue {
public:
    explicit DecodingQueue(std::vector<Decoding>& decodings) : decodings(decodings) {
        const std::size_t workers =
            std::min<std::size_t>({std::max(std::thread::hardware_concurrency(), 1u), decodings.size(), kMostThreads}) -
            1;
        for (std::size_t i = 0; i < workers; ++i) threads.emplace_back([this] { Work(); });
    }

    /// While none is done, the caller decodes one itself: on a busy machine the threads may be slow to start.
    Decoding& Next() {
        std::unique_lock lock(mutex);
        if (done.empty()) {
            lock.unlock();
            if (const std::size_t i = next++; i < decodings.size()) {
                decodings[i].Run();
                return decodings[i];
            }
            lock.lock();
            doneChanged.wait(lock, [this] { return !done.empty(); });
        }
        Decoding& decoding = decodings[done.front()];
        done.pop_front();
        return decoding;
    }

private:
    void Work() {
        for (std::size_t i; (i = next++) < decodings.size();) {
            decodings[i].Run();
            const std::scoped_lock lock(mutex);
            done.push_back(i);
            doneChanged.notify_one();
        }
    }

    std::vector<Decoding>& decodings;
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::condition_variable doneChanged;
    std::deque<std::size_t> done;
    // Last, so that the threads are joined before anything that they use goes.
    std::vector<std::jthread> threads;
};

}  // namespace

const platform::Texture* SpriteTextures::For(Sprite sprite, float density) {
    const Key key{sprite, LevelFor(density)};
    if (const auto found = textures.find(key); found != textures.end()) {
        warmedOnly.erase(sprite);
        return &found->second;
    }
    // Once a sprite has been drawn larger, as a popup grows, its 1x picture serves as well, and takes no more memory.
    if (key.second == kThreeQuarters) {
        if (const auto found = textures.find({sprite, 1}); found != textures.end()) return &found->second;
    }
    // The finest level that the sprite has stands in for this one.
    const auto standIn = textures.lower_bound({sprite, 0});
    if (standIn == textures.end() || standIn->first.first != sprite || warmedOnly.contains(sprite)) {
        missing.insert(key);
        return nullptr;
    }
    if (!refining.contains(key)) DecodeAhead({key});
    return &standIn->second;
}

void SpriteTextures::UploadRefined() {
    for (auto entry = refining.begin(); entry != refining.end();) {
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
    using Share = std::vector<std::pair<std::string, std::promise<std::optional<platform::Bitmap>>>>;
    std::vector<Share> shares(std::min<std::size_t>(keys.size(), kMostThreads));
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto& [file, promise] = shares[i % shares.size()].emplace_back(Decoding{keys[i].first, keys[i].second}.File(),
                                                                       std::promise<std::optional<platform::Bitmap>>{});
        refining.emplace(keys[i], promise.get_future());
    }
    // A share that no thread can take is decoded here. A decoding that fails hands its failure on to every picture of
    // its share that it had not reached.
    const auto decode = [](Share& share) {
        for (auto next = share.begin(); next != share.end(); ++next) {
            try {
                next->second.set_value(platform::Bitmap::LoadPng(next->first));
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
    for (auto& [key, bitmap] : std::exchange(refining, {})) Upload(key, bitmap.get());
}

void SpriteTextures::Upload(const Key& key, const std::optional<platform::Bitmap>& bitmap) {
    if (!bitmap) {
        throw LoadError({Decoding{key.first, key.second}.File()},
                        "the bitmap is missing or broken; build the game again");
    }
    textures[key] = renderer.Upload(*bitmap);
}

// Each bitmap is let go of as soon as it has been uploaded, so that no more of them are held at once than there are
// threads, and what decoding them left in the heap goes back to the system once they all are.
void SpriteTextures::LoadMissing() {
    // With nothing to decode, the queue would count its threads down from nought.
    if (missing.empty()) return;
    std::vector<Decoding> decodings;
    for (const auto& key : std::exchange(missing, {})) {
        // One that was asked for ahead is nearly there.
        if (const auto decoding = refining.find(key); decoding != refining.end()) {
            Upload(key, decoding->second.get());
            refining.erase(decoding);
        } else {
            decodings.push_back({key.first, key.second});
        }
        warmedOnly.erase(key.first);
    }
    if (decodings.empty()) return;

    DecodingQueue queue(decodings);
    for (std::size_t uploaded = 0; uploaded < decodings.size(); ++uploaded) {
        Decoding& decoding = queue.Next();
        Upload({decoding.sprite, decoding.level}, decoding.bitmap);
        decoding.bitmap.reset();
    }
    platform::Bitmap::ReturnFreedMemory();
}

}  // namespace engine
