#pragma once

#include "engine/base/Static.h"

namespace engine {

/// Logic time, which passes in fixed steps whatever the display does.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;

    static constexpr float UnscaledDelta() { return 1.f / kFramesPerSecond; }
    static float Delta() { return UnscaledDelta() * *scale; }

    static float Scale() { return scale; }
    static void SetScale(float value) { scale = value; }

    static int FrameCount() { return frame; }

private:
    friend class Engine;

    static inline Static<float> scale{1};
    static inline Static<int> frame;
};

/// The time that something runs on: the game's, which the time scale slows and stops, or the player's.
enum class Clock { Scaled, Unscaled };

inline float FrameTime(Clock clock) { return clock == Clock::Scaled ? Time::Delta() : Time::UnscaledDelta(); }

/// Sums of frame times are off by less than this, which must not cost a whole frame.
constexpr double kTimeSlack = 1e-5;

}  // namespace engine
