/*
 * Plays the clips of a rig and draws its bones. Each clip started becomes the last of `layers`;
 * `OnFrame` advances and ages them, `Pose` blends them in that order, and `Draw` carries the
 * result from parent to child before it paints.
 */
#include "engine/animation/Skeleton.h"

#include "engine/assets/Assets.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

constexpr float kSwitchSeconds = 0.08f;

Rig::Pose Blended(const Rig::Pose& from, const Rig::Pose& to, float t) {
    return {Lerp(from.pos, to.pos, t), LerpAngle(from.rot, to.rot, t), Lerp(from.scale, to.scale, t),
            Lerp(from.alpha, to.alpha, t)};
}

}  // namespace

REGISTER_COMPONENT(Skeleton);

void Skeleton::Bind(Fields& fields) {
    Visual::Bind(fields);
    std::string name;
    fields.Require("skeleton", name);
    rig = &Assets::Instance().Get<Rig>(name);
    fields.Read("play", clipOnActivate);
    if (!clipOnActivate.empty() && !HasClip(clipOnActivate)) fields.Fail(name + " has no clip " + clipOnActivate);
    fields.Read("timeScale", timeScale);
    fields.Read("clock", clock);
}

void Skeleton::Play(std::string_view name, int playCount) { FadeIn(name, kSwitchSeconds, playCount); }

void Skeleton::FadeIn(std::string_view name, float fadeSeconds, int playCount) {
    if (!HasClip(name)) throw std::invalid_argument(GetObject().name + " has no clip " + std::string{name});
    // Before the first frame there is nothing to fade from, so the new clip stands alone at once,
    // as it does without a fade time.
    if (!isShowing || fadeSeconds <= 0) layers.clear();
    // A top layer that has not aged has not begun to fade in, so the new clip takes its place
    // instead of piling up on it.
    if (layers.size() > 1 && layers.back().age == 0) layers.pop_back();
    const Rig::Clip& clip = rig->clips.find(name)->second;
    layers.push_back({&clip, Playhead{clip.timeline, playCount}, fadeSeconds});
    // Tells `OnActivate` to keep a clip chosen before the object went live, and not to start
    // `clipOnActivate` over it.
    isClipWaiting = !IsLive();
}

std::string_view Skeleton::ClipName() const {
    return layers.empty() ? std::string_view{} : layers.back().clip->timeline.name;
}

void Skeleton::OnActivate() {
    if (!std::exchange(isClipWaiting, false) && !clipOnActivate.empty()) Play(clipOnActivate);
}

void Skeleton::OnFrame() {
    isShowing = true;
    for (Layer& layer : layers) {
        // A negative scale holds the clip still. The age below ignores the scale, so a fade goes
        // on even when the clip stands at 0.
        layer.playhead.Advance(FrameTime(clock) * std::max(timeScale, 0.f));
        layer.age += FrameTime(clock);
    }
    while (layers.size() > 1 && layers[1].Weight() == 1) layers.erase(layers.begin());
}

std::vector<Rig::Pose> Skeleton::Pose() const {
    if (layers.empty()) return rig ? rig->RestPose() : std::vector<Rig::Pose>{};
    const auto poseOf = [this](const Layer& layer) { return rig->PoseAt(*layer.clip, layer.playhead.Position()); };
    std::vector<Rig::Pose> poses = poseOf(layers.front());
    // Each layer is blended over the result so far: alphas of 0, 1 and 1 with both upper weights
    // at 0.5 give 0.5 and then 0.75.
    for (const Layer& layer : std::span{layers}.subspan(1)) {
        const std::vector<Rig::Pose> over = poseOf(layer);
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = Blended(poses[i], over[i], layer.Weight());
    }
    return poses;
}

void Skeleton::Draw(Painter& painter) const {
    if (!rig) return;
    struct Placed {
        Transform transform;
        float alpha = 1;
    };
    const Placed root{painter.brush.transform * Transform::From({}, 0, Vec2{painter.ArtScale()})};
    std::vector<Placed> placed;
    placed.reserve(rig->bones.size());
    for (const Rig::Pose& pose : Pose()) {
        // The size of `placed` is the index of the bone at hand, and its parent, being earlier, is
        // already placed.
        const std::optional<std::size_t> parent = rig->bones[placed.size()].parent;
        const Placed& above = parent ? placed[*parent] : root;
        placed.push_back({above.transform * Transform::From(pose.pos, pose.rot, pose.scale), above.alpha * pose.alpha});
    }

    for (const std::size_t index : rig->drawOrder) {
        const Rig::Bone& bone = rig->bones[index];
        const auto& [transform, alpha] = placed[index];
        // Alpha is multiplied down the tree, so a bone at 0 hides all below it too.
        if (alpha <= 0) continue;
        painter.brush.transform = transform;
        painter.brush.blend = bone.blend;
        const Vec2 size = bone.size.value_or(bone.sprite->size);
        // The pivot lies at the bone's origin: 0.25 of a width of 40 makes the sprite reach from
        // -10 to 30.
        painter.DrawSprite(bone.sprite, {-bone.pivot * size, (1.f - bone.pivot) * size},
                           bone.color.WithAlpha(bone.color.a * alpha));
    }
}

}  // namespace engine
