#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"

namespace engine {

/// A column and a row, counted from the bottom left.
using Cell = glm::ivec2;

/// A grid of pictures whose bottom left corner is its object's origin. The object may be moved, but not turned.
class TileMap : public Visual {
public:
    static constexpr float kCellSize = 0.5f;

    void Bind(Fields& fields) override;
    void Draw(Painter& painter) const override;
    bool IsStatic() const override { return true; }

    int Columns() const { return columns; }
    int Rows() const { return static_cast<int>(cells.size()) / columns; }

    /// Empty outside the grid too.
    Sprite GetTile(Cell cell) const;
    bool HasTile(Cell cell) const { return static_cast<bool>(GetTile(cell)); }

    /// The cell's bottom left corner.
    Vec2 CellToWorld(Cell cell) const;
    /// The whole grid, filled or not, in the world.
    Rect Bounds() const;
    /// The filled cells in the world, merged into few rectangles that do not overlap.
    std::vector<Rect> SolidRects() const;

private:
    struct Tile {
        /// What it covers, from its cell's bottom left corner.
        Rect Area() const;
        /// The point of the picture that is shown at these fractions of the area.
        Vec2 Uv(Vec2 fraction) const;

        Sprite sprite;
        Vec2 offset{};
        /// Swaps the picture's axes, before the other flips.
        bool flipDiagonal = false;
        bool flipX = false;
        bool flipY = false;
    };

    struct Placed {
        const Tile* tile;
        Rect area;
    };

    const Tile* TileAt(Cell cell) const;
    void Arrange();

    int columns = 1;
    std::vector<Tile> tiles;
    /// Top row first. 0 is empty, and 1 the first of `tiles`.
    std::vector<int> cells;
    std::vector<Placed> drawingOrder;
};

}  // namespace engine
