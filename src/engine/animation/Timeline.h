#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/assets/LoadError.h"

namespace engine {

struct Element;

/// The keys of one bone or object.
struct Track {
    std::string target = ".";
    Origin origin;
    Curve<Vec2> pos;
    Curve<float> rot;
    Curve<Vec2> scale;
    Curve<float> alpha;
    Curve<bool> active;
};

/// What a `<clip>` element says, be it part of a skeleton or a file of its own. docs/animation.md has the format.
struct Timeline {
    static std::string FileOf(std::string_view name) { return "clips/" + std::string{name} + ".xml"; }
    static Timeline Load(const std::string& name);
    /// Without a `name` the element must give one.
    static Timeline From(const Element& clip, const std::string& name = {});

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
};

}  // namespace engine
