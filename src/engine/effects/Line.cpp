/*
 * Draws a polyline as one or two strokes, coloured by the distance covered along it.
 */
#include "engine/effects/Line.h"

#include "engine/effects/Stroke.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Line);

void Line::Bind(Fields& fields) {
    Visual::Bind(fields);
    fields.Read("points", points);
    fields.Read("width", width);
    fields.Read("gradient", gradient);
    fields.Read("outlineWidth", outlineWidth);
    fields.Read("outlineColor", outlineColor);
}

void Line::Draw(Painter& painter) const {
    std::vector<float> along(points.size());
    // Running length at each point: (0,0), (3,0), (3,1) give 0, 3, 4, so the middle point takes
    // the gradient at 0.75.
    for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Distance(points[i - 1], points[i]);
    // A line without length would divide by zero below.
    if (along.empty() || along.back() == 0) return;

    std::vector<StrokePoint> fill;
    std::vector<StrokePoint> outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Color shade = gradient.At(along[i] / along.back());
        fill.push_back({points[i], width, shade});
        // The outline takes only its alpha from the gradient, so that it fades together with the
        // fill.
        outline.push_back({points[i], width + 2 * outlineWidth, outlineColor.WithAlpha(outlineColor.a * shade.a)});
    }
    painter.brush.transform = {};
    // Goes first, so that the fill covers its middle and leaves `outlineWidth` showing on each
    // side.
    if (outlineWidth > 0) DrawStroke(painter, std::move(outline));
    DrawStroke(painter, std::move(fill));
}

}  // namespace engine
