/*
 * Moves objects by the tracks of a clip. `Start` finds the targets by name and shows time 0; from
 * then on `OnFrame` advances the playhead and `Show` writes the values at its position into the
 * objects. Positions go through `Offset`, because their keys are relative to where an object
 * stands.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Timeline.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Visual.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

// A group wins over the object's own visual. Null when there is neither, which `BindingsOf` rules
// out for tracks with alpha keys.
float* AlphaOf(const Object& object) {
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>()) return &group->alpha;
    const Ref<Visual> visual = object.Get<Visual>();
    return visual ? &visual->color.a : nullptr;
}

}  // namespace

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Bind(Fields& fields) {
    fields.Read("clip", clip);
    fields.Read("playOnActivate", playOnActivate);
    fields.Read("clock", clock);
    if (clip) AddClip(clip, (*clip).name);
}

void ClipPlayer::AddClip(AnimationClip added, const std::string& name) {
    if (!added) return;
    BindingsOf(added);  // A missing target is found now, and not in the middle of a game.
    clips[name] = added;
}

void ClipPlayer::Play(std::string_view name) {
    const auto found = clips.find(name);
    if (found == clips.end()) throw std::invalid_argument(GetObject().name + " has no clip " + std::string{name});
    Start(found->second);
}

void ClipPlayer::Play() {
    if (clip) Start(clip);
}

void ClipPlayer::OnActivate() {
    if (playOnActivate && !IsPlaying()) Play();
}

void ClipPlayer::OnFrame() {
    if (!playhead) return;
    playhead->Advance(FrameTime(clock));
    const float time = playhead->Position();
    // The position is read before `Stop` discards the playhead. `Stop` comes before `Show`, whose
    // callbacks may start another clip that a later `Stop` would end.
    if (playhead->IsCompleted()) Stop();
    Show(time);
}

std::vector<ClipPlayer::Binding> ClipPlayer::BindingsOf(AnimationClip bound) const {
    std::vector<Binding> found;
    Object& root = GetObject();
    for (const Track& track : (*bound).tracks) {
        Object* target = track.target == "." ? &root : root.Find(track.target);
        if (!target) throw LoadError(track.origin, root.name + " has no object named " + track.target);
        if (track.alpha && !AlphaOf(*target)) throw LoadError(track.origin, target->name + " has nothing to fade");
        found.push_back({&track, target});
    }
    return found;
}

void ClipPlayer::Start(AnimationClip started) {
    bindings = BindingsOf(started);
    playhead.emplace(*started);
    Show(0);
}

void ClipPlayer::Show(float time) {
    // A copy, because activating an object runs callbacks that may start another clip.
    for (const auto& [track, target] : std::vector(bindings)) {
        if (!target) continue;
        if (track->pos) Offset(*target, track->pos.At(time, {}));
        // The current value stands in for missing keys, so a clip without rotation or scale keys
        // leaves both as they are.
        target->SetLocalRotation(track->rot.At(time, target->LocalRotation()));
        target->SetScale(track->scale.At(time, target->Scale()));
        if (track->alpha) *AlphaOf(*target) = Clamp01(track->alpha.At(time, 1));
        if (track->active) target->SetActive(track->active.At(time, true));
    }
}

// Offsets count from `home` and do not pile up: with home 10, offsets of 5 and then 8 show 15 and
// then 18. If a layout moves the object to 40 in between, 40 becomes the home and 8 shows 48.
void ClipPlayer::Offset(Object& object, Vec2 offset) {
    auto place = std::ranges::find(places, Ref<Object>{&object}, &Place::object);
    if (place == places.end()) place = places.insert(place, {&object});
    // Where a layout or the game has put it since is its new home.
    if (object.LocalPosition() != place->shown) place->home = object.LocalPosition();
    place->shown = place->home + offset;
    object.SetLocalPosition(place->shown);
}

}  // namespace engine
