/*
 * Keeps a queue of timed positions and draws it as a stroke. Each late frame in which time passes
 * ages the marks, puts the current position in front and drops expired ones from the back. Drawing
 * turns a mark's share of `seconds` into its width and colour.
 */
#include "engine/effects/Trail.h"

#include "engine/base/Time.h"
#include "engine/effects/Stroke.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Trail);

void Trail::Bind(Fields& fields) {
    Visual::Bind(fields);
    fields.Read("seconds", seconds);
    fields.Read("width", width);
    fields.Read("gradient", gradient);
    fields.Read("blend", blend);
}

void Trail::OnLateFrame() {
    if (parent.Get() != GetObject().Parent()) Clear();
    parent = GetObject().Parent();
    if (Time::Delta() <= 0) return;
    for (Mark& mark : marks) mark.age += Time::Delta();
    // Added after the ageing, so the head has age 0 and ages rise toward the back, where the loop
    // below can stop at the first mark still young enough.
    marks.push_front({GetObject().Position()});
    while (!marks.empty() && marks.back().age >= seconds) marks.pop_back();
}

void Trail::Draw(Painter& painter) const {
    std::vector<StrokePoint> points;
    for (const Mark& mark : marks) {
        const float faded = mark.age / seconds;
        const StrokePoint point{mark.position, width * (1 - faded), gradient.At(faded)};
        // Where it has stood still the oldest mark counts, so that the head fades with the rest.
        if (!points.empty() && points.back().position == point.position) points.pop_back();
        points.push_back(point);
    }
    painter.brush.transform = {};
    painter.brush.blend = blend;
    DrawStroke(painter, std::move(points));
}

}  // namespace engine
