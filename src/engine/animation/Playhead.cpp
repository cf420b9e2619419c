/*
 * Turns the seconds played into a position: with a length of 2 and 5 seconds elapsed, an endless
 * playhead stands at 1, and one with two plays is completed and stands at 2.
 */
#include "engine/animation/Playhead.h"

#include "engine/animation/Timeline.h"
#include "engine/base/Time.h"

namespace engine {

Playhead::Playhead(const Timeline& timeline, int playCount)
    : length(timeline.length),
      playCount(playCount >= 0  ? playCount
                : timeline.loop ? kEndless
                                : 1) {}

bool Playhead::IsCompleted() const { return playCount != kEndless && elapsed + kTimeSlack >= length * playCount; }

float Playhead::Position() const {
    return IsCompleted() || length == 0 ? length : static_cast<float>(std::fmod(elapsed, length));
}

}  // namespace engine
