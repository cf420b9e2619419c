#pragma once

#include "core/Prelude.h"

namespace engine {
class Text;
}

namespace game {

// What many screens do to catch the eye. It runs on unscaled time unless it says otherwise.

/// Swells from its own size to `scale` and back, `seconds` each way, until it is stopped.
Tween Pulse(Object& object, float scale = 1.1f, float seconds = 0.5f);
/// Ends all the object's tweens and gives it its own size again.
void StopPulse(Object& object);

/// Gives the object the scale `rest`, from which it pulses to `peak` if `isPulsing`.
void RestOrPulse(Object& object, bool isPulsing, float rest, float peak, float seconds);

/// Counts a reward's label up to twice the amount, after a video.
Tween CountUpToDouble(Text& label, int amount, float seconds, std::string prefix = "");

/// The same in about ten ticks of scaled time, with a twitch of the label at each.
Routine TickUpToDouble(Ref<Text> label, int amount);

}  // namespace game
