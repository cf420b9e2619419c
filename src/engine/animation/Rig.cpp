/*
 * Builds a `Rig` from a skeleton file and works out its poses. `ReadFile` goes down to the base
 * first, so that a file can change the bones and replace the clips it inherits, both matched by
 * name. `Load` then settles the drawing order, and `PoseAt` lays a clip's tracks over the rest
 * pose.
 */
#include "engine/animation/Rig.h"

#include <set>

#include "engine/assets/AttributeReader.h"
#include "engine/scene/Anchors.h"

namespace engine {
namespace {

/// Reads a skeleton file on top of the files that it is based on.
class RigLoader {
public:
    explicit RigLoader(Rig& rig) : rig(rig) {}

    void ReadFile(const std::string& name) {
        const Element root = Element::Read("skeletons/" + name + ".xml");
        AttributeReader reader(root);
        if (root.name != "skeleton") reader.Fail("expected <skeleton>, not <" + root.name + ">");
        // A file has at most one base, so a name that comes up twice means that the chain has
        // closed, and reading on would never end.
        if (!files.insert(name).second) reader.Fail("the skeleton is based on itself");
        if (std::string base; reader.Read("base", base)) ReadFile(base);
        // After the base, whose bones it gives new pictures, and before this file's own bones,
        // whose sprites it leaves alone.
        if (std::string skin; reader.Read("skin", skin) && !Reskin(skin)) reader.Fail("no bone is drawn in " + skin);
        reader.Finish();

        // The base was read with the same set. A name may come once in each file, and a name from
        // the base means the same bone.
        named.clear();
        for (const Element& child : root.children) {
            if (child.name != "clip") ReadBone(child, std::nullopt);
        }
        // In a second pass, because a clip may stand above the bones that its tracks name.
        for (const Element& child : root.children) {
            if (child.name == "clip") ReadClip(child);
        }
    }

private:
    // The number of bones when there is none of that name, which both callers test for.
    std::size_t IndexOf(const std::string& bone) const {
        return std::ranges::find(rig.bones, bone, &Rig::Bone::name) - rig.bones.begin();
    }

    /// Returns whether the folder had a picture for any bone.
    bool Reskin(const std::string& folder) {
        bool found = false;
        for (Rig::Bone& bone : rig.bones) {
            if (!bone.sprite) continue;
            // Only the last part of the name is kept: "hero/arm" in the folder "knight" becomes
            // "knight/arm". A name without a slash is kept whole, as `npos + 1` is 0.
            const std::string path = folder + "/" + bone.sprite->name.substr(bone.sprite->name.rfind('/') + 1);
            if (!Sprite::Exists(path)) continue;
            bone.sprite = Sprite{path};
            found = true;
        }
        return found;
    }

    void ReadBone(const Element& element, std::optional<std::size_t> parent) {
        AttributeReader reader(element);
        if (element.name != "bone") reader.Fail("<" + element.name + "> does not belong here");
        std::string name;
        reader.Require("name", name);
        if (!named.insert(name).second) reader.Fail("there is another bone named " + name);
        const std::size_t index = IndexOf(name);
        if (index == rig.bones.size()) rig.bones.push_back({.name = name, .parent = parent});

        // Not to be used once the children are read: they may add bones, and a vector that grows
        // leaves this reference dangling.
        Rig::Bone& bone = rig.bones[index];
        // A bone at the top level of the file passes without this check, so a file can change a
        // nested bone without repeating those above it.
        if (parent && parent != bone.parent) reader.Fail(name + " has another parent in the base skeleton");
        reader.Read("pos", bone.rest.pos);
        reader.Read("rot", bone.rest.rot);
        reader.Read("scale", bone.rest.scale);
        reader.Read("alpha", bone.rest.alpha);
        reader.Read("sprite", bone.sprite);
        reader.Read("size", bone.size);
        if (Anchors pivot; reader.Read("pivot", pivot)) bone.pivot = pivot.min;
        reader.Read("color", bone.color);
        reader.Read("blend", bone.blend);
        reader.Read("order", bone.order);
        reader.Finish();
        for (const Element& child : element.children) ReadBone(child, index);
    }

    void ReadClip(const Element& element) {
        Rig::Clip clip{Timeline::From(element)};
        for (const Track& track : clip.timeline.tracks) {
            clip.bones.push_back(IndexOf(track.target));
            if (clip.bones.back() == rig.bones.size())
                throw LoadError(track.origin, "no bone is named " + track.target);
        }
        rig.clips[clip.timeline.name] = clip;
    }

    Rig& rig;
    std::set<std::string> files;
    /// The bones that the current file has named.
    std::set<std::string> named;
};

}  // namespace

Rig Rig::Load(const std::string& name) {
    Rig rig{.name = name};
    RigLoader(rig).ReadFile(name);
    for (std::size_t index = 0; index < rig.bones.size(); ++index) {
        Bone& bone = rig.bones[index];
        // Parents come earlier and have their order by now, so a bone without one takes its
        // parent's: a 3 goes down to the grandchildren unless one sets its own.
        if (!bone.order) bone.order = bone.parent ? rig.bones[*bone.parent].order : 0;
        if (bone.sprite) rig.drawOrder.push_back(index);
    }
    // Stable, so that among equal orders a later bone is drawn over an earlier one.
    std::ranges::stable_sort(rig.drawOrder, {}, [&](std::size_t index) { return *rig.bones[index].order; });
    return rig;
}

std::vector<Rig::Pose> Rig::RestPose() const {
    std::vector<Pose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) poses.push_back(bone.rest);
    return poses;
}

std::vector<Rig::Pose> Rig::PoseAt(const Clip& clip, float time) const {
    std::vector<Pose> poses = RestPose();
    for (std::size_t i = 0; i < clip.bones.size(); ++i) {
        const Track& track = clip.timeline.tracks[i];
        Pose& pose = poses[clip.bones[i]];
        // Position and rotation are added to the rest pose and scale is multiplied, but alpha
        // replaces it: a rest scale of 2 keyed 1.5 gives 3, a rest alpha of 0.5 keyed 0.8 gives
        // 0.8. An inactive bone gets alpha 0.
        pose.pos += track.pos.At(time, {});
        pose.rot += track.rot.At(time, 0);
        pose.scale *= track.scale.At(time, {1, 1});
        pose.alpha = track.active.At(time, true) ? Clamp01(track.alpha.At(time, pose.alpha)) : 0;
    }
    return poses;
}

}  // namespace engine
