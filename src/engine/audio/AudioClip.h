#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A sound, by its name: "sfxShot" is sound/sfxShot.ogg. Cheap to copy, and good until the app ends.
class AudioClip {
public:
    struct Info {
        static Info Load(const std::string& name);

        std::string name;
        /// Its place on disk.
        std::string file;
        float seconds = 0;
    };

    AudioClip() = default;
    /// Throws a `LoadError` when there is no such sound.
    explicit AudioClip(std::string_view name);

    explicit operator bool() const { return info != nullptr; }
    const Info* operator->() const { return info; }
    float Length() const { return info ? info->seconds : 0; }

    bool operator==(const AudioClip&) const = default;

private:
    const Info* info = nullptr;
};

/// The empty text is no clip.
void ParseValue(std::string_view text, AudioClip& value);

}  // namespace engine
