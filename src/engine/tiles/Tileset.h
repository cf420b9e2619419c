#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Element.h"
#include "engine/base/Math.h"

namespace engine {

/// A Tiled tileset that is a collection of pictures from art/.
struct Tileset {
    struct Tile {
        std::string sprite;
        std::string type;
        std::vector<Element> properties;
    };

    /// By the file's asset path.
    static Tileset Load(const std::string& file);

    std::map<int, Tile> tiles;
    /// How far every tile is drawn from its place, in pixels with y up.
    Vec2 offset{};
    /// Where the position of a tile object lies in its picture, in fractions from the bottom left corner.
    Vec2 pivot{};
};

}  // namespace engine
