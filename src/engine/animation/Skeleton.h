#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Playhead.h"
#include "engine/animation/Rig.h"
#include "engine/base/Time.h"
#include "engine/render/Visual.h"

namespace engine {

/// A cut-out figure that plays the clips of its `Rig`. Frames only count time; the pose is worked out when asked for.
class Skeleton : public Visual {
public:
    void Bind(Fields& fields) override;
    void Draw(Painter& painter) const override;

    bool HasClip(std::string_view name) const { return rig && rig->clips.contains(name); }

    /// Plays a clip from its start, and holds its last pose. A `playCount` of -1 is the clip's own setting and 0 is
    /// endless. While the object is inactive the clip waits. An unknown name throws `std::invalid_argument`.
    void Play(std::string_view name, int playCount = Playhead::kOwnSetting);
    /// The same, blending over from what is showing. With nothing showing there is nothing to blend.
    void FadeIn(std::string_view name, float fadeSeconds, int playCount = Playhead::kOwnSetting);
    /// Back to the rest pose, with no clip.
    void Reset() { layers.clear(); }

    /// Also when there is no clip.
    bool IsCompleted() const { return layers.empty() || layers.back().playhead.IsCompleted(); }
    /// Empty when there is none.
    std::string_view ClipName() const;
    /// Each bone's, from its parent.
    std::vector<Rig::Pose> Pose() const;

    float timeScale = 1;
    Clock clock = Clock::Scaled;

protected:
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override { isShowing = false; }

private:
    /// A clip that is blended over the layers before it.
    struct Layer {
        float Weight() const { return age < fadeSeconds ? age / fadeSeconds : 1; }

        const Rig::Clip* clip;
        Playhead playhead;
        float fadeSeconds;
        float age = 0;
    };

    const Rig* rig = nullptr;
    std::string clipOnActivate;
    std::vector<Layer> layers;
    bool isShowing = false;
    /// A clip that was asked for while it was inactive goes before `clipOnActivate`.
    bool isClipWaiting = false;
};

}  // namespace engine
