#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Playhead.h"
#include "engine/base/Math.h"
#include "engine/base/Time.h"
#include "engine/scene/Component.h"

namespace engine {

struct Track;

/// Plays one `AnimationClip` at a time on its object and those below it. What a clip has set stays when it ends or is
/// stopped, and deactivation stops it.
class ClipPlayer : public Component {
public:
    void Bind(Fields& fields) override;

    /// Throws a `LoadError` when one of its tracks finds nothing to move.
    void AddClip(AnimationClip added, const std::string& name);

    /// Shows the clip's first pose at once. An unknown name throws `std::invalid_argument`.
    void Play(std::string_view name);
    /// Plays `clip`, if there is one.
    void Play();
    void Stop() { playhead.reset(); }
    /// Stops, in the first pose of `clip`.
    void Rewind() {
        Play();
        Stop();
    }
    bool IsPlaying() const { return playhead.has_value(); }

    AnimationClip clip;
    bool playOnActivate = false;
    Clock clock = Clock::Unscaled;

protected:
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override { Stop(); }

private:
    struct Binding {
        const Track* track;
        Ref<Object> target;
    };

    /// Where an object stands without a clip's offset, and where the last offset put it.
    struct Place {
        Ref<Object> object;
        Vec2 home;
        Vec2 shown;
    };

    std::vector<Binding> BindingsOf(AnimationClip bound) const;
    void Start(AnimationClip started);
    void Show(float time);
    void Offset(Object& object, Vec2 offset);

    std::map<std::string, AnimationClip, std::less<>> clips;
    std::optional<Playhead> playhead;
    std::vector<Binding> bindings;
    std::vector<Place> places;
};

}  // namespace engine
