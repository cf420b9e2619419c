/*
 * Resolves clip names to timelines that `Assets` hands out by reference. Parsing looks for the
 * file first, so that a missing one is reported as a bad value.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/animation/Timeline.h"
#include "engine/assets/Assets.h"

namespace engine {

AnimationClip::AnimationClip(std::string_view name) : timeline(&Assets::Instance().Get<Timeline>(name)) {}

float AnimationClip::Length() const { return timeline ? timeline->length : 0; }

void ParseValue(std::string_view text, AnimationClip& value) {
    if (!text.empty() && !Assets::Instance().Find(Timeline::FileOf(text))) throw BadValue("the name of a clip");
    value = text.empty() ? AnimationClip{} : AnimationClip{text};
}

}  // namespace engine
