#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/render/Sprite.h"
#include "platform/graphics/Renderer.h"

namespace engine {

/// The bones and clips of skeletons/NAME.xml, in units of art. docs/animation.md has the format.
struct Rig {
    struct Pose {
        Vec2 pos;
        float rot = 0;
        Vec2 scale{1, 1};
        float alpha = 1;
    };

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
        Pose rest;
        Sprite sprite;
        std::optional<Vec2> size;
        Vec2 pivot{0.5f, 0.5f};
        Color color;
        platform::Blend blend = platform::Blend::Normal;
        std::optional<int> order;
    };

    struct Clip {
        Timeline timeline;
        /// The bone of each track.
        std::vector<std::size_t> bones;
    };

    static Rig Load(const std::string& name);

    std::vector<Pose> RestPose() const;
    std::vector<Pose> PoseAt(const Clip& clip, float time) const;

    std::string name;
    std::vector<Bone> bones;
    /// The bones that have a sprite, from the bottom up.
    std::vector<std::size_t> drawOrder;
    std::map<std::string, Clip, std::less<>> clips;
};

}  // namespace engine
