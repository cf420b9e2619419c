/*
 * Keeps a bool and a float under the names that the element gives them, and brings the linked
 * skeleton in line through `Apply` after each set and on activation. `Bind` has to come first,
 * since it links the skeleton and checks both clips.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Animator);

void Animator::Bind(Fields& fields) {
    fields.LinkOwn(skeleton);
    fields.Require("when", boolName);
    fields.Require("speed", floatName);
    fields.Require("on", onClip);
    fields.Require("off", offClip);
    for (const std::string& clip : {onClip, offClip}) {
        if (!skeleton->HasClip(clip)) fields.Fail("<Animator> must follow a skeleton with the clip " + clip);
    }
}

bool Animator::GetBool(std::string_view name) const {
    Expect(name, boolName);
    return isOn;
}

void Animator::SetBool(std::string_view name, bool value) {
    Expect(name, boolName);
    isOn = value;
    Apply();
}

float Animator::GetFloat(std::string_view name) const {
    Expect(name, floatName);
    return speed;
}

void Animator::SetFloat(std::string_view name, float value) {
    Expect(name, floatName);
    speed = value;
    Apply();
}

void Animator::Expect(std::string_view name, const std::string& parameter) const {
    if (name != parameter) throw std::invalid_argument(GetObject().name + " has no parameter " + std::string{name});
}

void Animator::Apply() {
    const std::string& clip = isOn ? onClip : offClip;
    // Playing it again would start the clip over, so here a new speed reaches a clip that is
    // already running. With a speed of 2, the clip for "false" still runs at 1.
    if (skeleton->ClipName() != clip) skeleton->Play(clip);
    skeleton->timeScale = isOn ? speed : 1;
}

}  // namespace engine
