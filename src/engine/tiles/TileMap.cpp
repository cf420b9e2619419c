/*
 * Draws a grid of tiles and answers questions about its cells. Bind reads the cells and the tiles
 * they refer to, checks them, and has Arrange work out once where each tile goes and in which
 * order, so that Draw only skips what is out of view and emits quads. Cell coordinates count
 * columns from the left and rows from the bottom, while the cell list starts with the top row;
 * TileAt converts between the two.
 */
#include "engine/tiles/TileMap.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {

REGISTER_COMPONENT(TileMap);

Rect TileMap::Tile::Area() const {
    const Vec2 size = sprite->size / kArtUnitsPerWorldUnit;
    // A diagonal flip swaps the axes, so width and height change places.
    return {offset, offset + (flipDiagonal ? Vec2{size.y, size.x} : size)};
}

Vec2 TileMap::Tile::Uv(Vec2 fraction) const {
    // The flips along the axes come first, then the swap. The top left corner {0, 1} maps to {0,
    // 0} in a plain tile, to {1, 0} with flipX, and to {0, 1} with flipX and flipDiagonal.
    const Vec2 uv{flipX ? 1 - fraction.x : fraction.x, flipY ? fraction.y : 1 - fraction.y};
    return flipDiagonal ? Vec2{uv.y, uv.x} : uv;
}

void TileMap::Bind(Fields& fields) {
    Visual::Bind(fields);
    fields.Require("columns", columns);
    fields.Require("cells", cells);
    fields.ReadEach("tile", [this](Fields& record) {
        Tile& tile = tiles.emplace_back();
        record.Read("sprite", tile.sprite);
        if (!tile.sprite) record.Fail("<tile> needs a sprite");
        record.Read("offset", tile.offset);
        record.Read("flipDiagonal", tile.flipDiagonal);
        record.Read("flipX", tile.flipX);
        record.Read("flipY", tile.flipY);
    });
    // Testing the columns first keeps the remainder from dividing by zero.
    if (columns < 1 || std::ssize(cells) % columns != 0) fields.Fail("the cells do not make whole rows");
    for (const int cell : cells) {
        // Cells count tiles from 1, as 0 means an empty cell, so a number equal to the tile count
        // is still valid.
        if (cell < 0 || cell > std::ssize(tiles)) fields.Fail("there is no tile " + std::to_string(cell));
    }
    // Has to come last: the drawing order points into the finished list of tiles.
    Arrange();
}

// Tiles that reach beyond their cells must be drawn as the editor draws them, in reading order. Otherwise the order is
// free, and one that keeps each picture's tiles together takes the fewest calls.
void TileMap::Arrange() {
    for (int y = Rows() - 1; y >= 0; --y) {
        for (int x = 0; x < columns; ++x) {
            const Tile* tile = TileAt({x, y});
            if (!tile) continue;
            const Vec2 corner = Vec2{x, y} * kCellSize;
            drawingOrder.push_back({tile, {corner + tile->Area().min, corner + tile->Area().max}});
        }
    }
    const auto staysInCell = [](const Tile& tile) {
        return tile.Area().Intersection({{}, Vec2{kCellSize}}) == tile.Area();
    };
    // One tile that sticks out is enough to keep reading order for the whole map.
    if (std::ranges::all_of(tiles, staysInCell)) {
        std::ranges::stable_sort(drawingOrder, {}, [](const Placed& placed) { return placed.tile->sprite; });
    }
}

void TileMap::Draw(Painter& painter) const {
    constexpr Vec2 kFractions[] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    constexpr int kCorners[] = {0, 1, 2, 0, 2, 3};
    const Rect visible = painter.VisibleArea();
    Sprite sprite;
    SpriteTexture texture;
    for (const auto& [tile, area] : drawingOrder) {
        if (area.Intersection(visible).IsEmpty()) continue;
        // The texture is looked up only when the sprite changes, which is rare once the tiles are
        // sorted by sprite.
        if (tile->sprite != sprite) {
            sprite = tile->sprite;
            texture = painter.TextureFor(sprite, sprite->size / kArtUnitsPerWorldUnit);
        }
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) quad[i] = {area.At(kFractions[i]), texture.At(tile->Uv(kFractions[i])), kWhite};
        painter.DrawTriangles(texture.texture, quad, kCorners);
    }
}

const TileMap::Tile* TileMap::TileAt(Cell cell) const {
    if (cell.x < 0 || cell.x >= columns || cell.y < 0 || cell.y >= Rows()) return nullptr;
    // With 4 columns and 3 rows, cell {1, 0} in the bottom row reads index 2 * 4 + 1 = 9.
    const int number = cells[(Rows() - 1 - cell.y) * columns + cell.x];
    return number == 0 ? nullptr : &tiles[number - 1];
}

Sprite TileMap::GetTile(Cell cell) const {
    const Tile* tile = TileAt(cell);
    return tile ? tile->sprite : Sprite{};
}

Vec2 TileMap::CellToWorld(Cell cell) const { return GetObject().ToWorld()(Vec2{cell} * kCellSize); }

Rect TileMap::Bounds() const { return {CellToWorld({0, 0}), CellToWorld({columns, Rows()})}; }

// Covers the tiles with few rectangles that do not overlap. From each cell not yet covered, one
// grows right as far as it can, then up while the full width is free. If only the upper right cell
// of a 2 by 2 map is empty, the result is {0, 0} to {2, 1} and {0, 1} to {1, 2}, in cells.
std::vector<Rect> TileMap::SolidRects() const {
    std::vector<bool> merged(cells.size());
    const auto isLeft = [&](int y, int firstX, int endX) {
        for (int x = firstX; x < endX; ++x) {
            // HasTile goes first because the growing rectangle also probes cells beyond the edge,
            // for which `merged` has no entry.
            if (!HasTile({x, y}) || merged[y * columns + x]) return false;
        }
        return true;
    };

    std::vector<Rect> rects;
    for (int y = 0; y < Rows(); ++y) {
        for (int x = 0; x < columns; ++x) {
            if (!isLeft(y, x, x + 1)) continue;
            Cell end{x + 1, y + 1};
            while (isLeft(y, end.x, end.x + 1)) ++end.x;
            while (isLeft(end.y, x, end.x)) ++end.y;
            for (int row = y; row < end.y; ++row)
                std::fill_n(merged.begin() + (static_cast<std::ptrdiff_t>(row) * columns) + x, end.x - x, true);
            rects.push_back({CellToWorld({x, y}), CellToWorld(end)});
        }
    }
    return rects;
}

}  // namespace engine
