/*
 * Filters the triangle list down to those with valid corners and hands it to the painter with all
 * the vertices, so that the indices still match.
 */
#include "engine/effects/Mesh.h"

#include "engine/render/Painter.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(Mesh);

void Mesh::Draw(Painter& painter) const {
    // `std::ssize` is signed, which keeps the comparison with a negative corner honest.
    const auto exists = [this](int corner) { return corner >= 0 && corner < std::ssize(vertices); };
    std::vector<int> corners;
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        const auto triangle = std::span{triangles}.subspan(i, 3);
        if (std::ranges::all_of(triangle, exists)) corners.insert(corners.end(), triangle.begin(), triangle.end());
    }
    if (corners.empty()) return;

    std::vector<Vertex> shape;
    shape.reserve(vertices.size());
    for (const Vec2& position : vertices) shape.push_back({.position = position});
    painter.DrawTriangles(nullptr, shape, corners);
}

}  // namespace engine
