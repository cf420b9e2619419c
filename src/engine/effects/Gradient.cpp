/*
 * Finds the keys on either side of a time and blends them, and parses its text as a colour curve
 * whose keys it copies.
 */
#include "engine/effects/Gradient.h"

#include "engine/animation/Curve.h"

namespace engine {

Color Gradient::At(float time) const {
    const ColorKey* before = nullptr;
    const ColorKey* after = nullptr;
    for (const ColorKey& key : keys) {
        if (key.time <= time && (!before || key.time >= before->time)) before = &key;
        if (key.time > time && (!after || key.time < after->time)) after = &key;
    }
    // Outside the keys the nearest one holds. Past this line `before->time <= time < after->time`,
    // so the division below cannot be by zero.
    if (!before || !after) return before ? before->color : after ? after->color : kWhite;
    return Lerp(before->color, after->color, (time - before->time) / (after->time - before->time));
}

void ParseValue(std::string_view text, Gradient& value) {
    Curve<Color> curve;
    ParseValue(text, curve);
    value.keys.clear();
    for (const auto& key : curve.keys) value.keys.push_back({key.value, key.time});
}

}  // namespace engine
