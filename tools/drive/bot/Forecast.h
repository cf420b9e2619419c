#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace drive {

using engine::Vec2;

/// Where something will be over the next few seconds, if it carries on as it does now.
class Course {
public:
    static constexpr float kHorizon = 2.5f;

    struct Pose {
        Vec2 position;
        Vec2 facing;
        /// How far it may have turned from `facing` by then, in degrees.
        float doubt = 0;
    };

    Course(Vec2 position, float rotation, const std::vector<Vec2>& path = {}, float speed = 0);

    /// Beyond the horizon, the last that is known.
    const Pose& At(float time) const;

private:
    static constexpr int kSteps = 20;
    static constexpr float kStep = kHorizon / kSteps;

    std::array<Pose, kSteps + 1> poses;
};

/// A place not to be: a cone of sight that walls cut, and a circle round its source that they do not.
struct Hazard {
    bool Covers(Vec2 point, float time) const;

    Course course;
    float circle = 0;
    float reach = 0;
    float halfAngle = 0;
    /// What a second in it costs, where a second in a calm guard's light is 1.
    float weight = 1;
};

/// Someone to get to.
struct Quarry {
    bool IsReachedFrom(Vec2 point, float time) const;

    Course course;
    float reach = 0;
    /// How far off one must keep.
    float clearance = 0;
    /// How long one must stay; 0 for someone to run into.
    float stay = 0;
    /// How far round from his front he cannot be got at, in degrees.
    float shield = 0;
};

/// What the bot makes of the level at one moment. It only reads the scene.
struct Forecast {
    static Forecast OfLevel();

    float DangerAt(Vec2 point, float time) const;
    /// The danger of standing there from `time` on, summed over `seconds`.
    float DangerOfStaying(Vec2 point, float time, float seconds) const;

    std::vector<Hazard> hazards;
    std::vector<Quarry> quarries;
};

}  // namespace drive
