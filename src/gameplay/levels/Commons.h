#pragma once

#include <vector>

#include "engine/tiles/TileMap.h"

namespace game::Commons {

/// The pictures of the filled cells, row by row from the bottom left.
inline std::vector<engine::Sprite> GetTiles(const engine::TileMap& tilemap) {
    std::vector<engine::Sprite> tiles;
    for (int y = 0; y < tilemap.Rows(); ++y) {
        for (int x = 0; x < tilemap.Columns(); ++x) {
            if (tilemap.HasTile({x, y})) tiles.push_back(tilemap.GetTile({x, y}));
        }
    }
    return tiles;
}

}  // namespace game::Commons
