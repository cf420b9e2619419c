#pragma once

#include <string_view>

namespace engine {

struct Timeline;

/// Keys for the objects below a `ClipPlayer`, by name: "popup_show" is clips/popup_show.xml. Cheap to copy, and good
/// until the app ends.
class AnimationClip {
public:
    AnimationClip() = default;
    /// Throws a `LoadError` when the clip is missing or broken.
    explicit AnimationClip(std::string_view name);

    explicit operator bool() const { return timeline != nullptr; }
    const Timeline& operator*() const { return *timeline; }
    /// In seconds.
    float Length() const;

private:
    const Timeline* timeline = nullptr;
};

/// The empty text is no clip.
void ParseValue(std::string_view text, AnimationClip& value);

}  // namespace engine
