#pragma once

namespace engine {

struct Timeline;

/// How far a clip has been played.
class Playhead {
public:
    static constexpr int kOwnSetting = -1;
    static constexpr int kEndless = 0;

    explicit Playhead(const Timeline& timeline, int playCount = kOwnSetting);

    void Advance(float seconds) { elapsed += seconds; }
    bool IsCompleted() const;
    /// Within the clip; its end once it is completed.
    float Position() const;

private:
    float length;
    int playCount;
    double elapsed = 0;
};

}  // namespace engine
