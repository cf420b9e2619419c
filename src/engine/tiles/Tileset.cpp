/*
 * Reads a tileset file into a table from tile ids to sprite names, types and properties, with one
 * offset and one pivot for all tiles. Load walks the root's children once and leaves the picture
 * paths to SpriteOf and the alignment to PivotOf.
 */
#include "engine/tiles/Tileset.h"

#include "engine/assets/AttributeReader.h"
#include "engine/tiles/TiledFile.h"

namespace engine {
namespace {

// The sprite's name is the path without folder and ending: art/props/door.svg gives props/door.
std::string SpriteOf(const Element& tile, Assets::Lookup& lookup) {
    constexpr std::string_view kFolder = "art/";
    constexpr std::string_view kEnding = ".svg";
    const Element* image = TiledFile::Child(tile, "image");
    const std::string file = image ? TiledFile::SourceOf(*image, &lookup) : "";
    if (!file.starts_with(kFolder) || !file.ends_with(kEnding)) {
        throw LoadError(tile.origin, "a tile needs an SVG picture from art/");
    }
    return file.substr(kFolder.size(), file.size() - kFolder.size() - kEnding.size());
}

// An axis that the word does not mention is centred: topleft gives (0, 1), and bottom gives (0.5,
// 0).
Vec2 PivotOf(std::string_view alignment) {
    if (alignment == "unspecified") return {0, 0};
    const auto along = [&](std::string_view low, std::string_view high) {
        return alignment.find(low) != alignment.npos ? 0 : alignment.find(high) != alignment.npos ? 1 : 0.5f;
    };
    return {along("left", "right"), along("bottom", "top")};
}

}  // namespace

Tileset Tileset::Load(const std::string& file) {
    const Element root = Element::Read(file);
    // An image directly under the root means one sheet cut into tiles, which has no picture per
    // tile.
    if (root.name != "tileset" || TiledFile::Child(root, "image")) {
        throw LoadError(root.origin, "expected a tileset that is a collection of images");
    }

    Tileset tileset;
    // A tileset's pictures are mostly in one folder.
    Assets::Lookup lookup;
    if (const Attribute* alignment = root.Find("objectalignment")) tileset.pivot = PivotOf(alignment->value);
    for (const Element& child : root.children) {
        AttributeReader reader(child);
        if (child.name == "tileoffset") {
            reader.Read("x", tileset.offset.x);
            reader.Read("y", tileset.offset.y);
            // Tiled's y points down.
            tileset.offset.y = -tileset.offset.y;
        } else if (child.name == "tile") {
            int id = 0;
            reader.Require("id", id);
            tileset.tiles[id] = {SpriteOf(child, lookup), TiledFile::TypeOf(child), TiledFile::Properties(child)};
        }
    }
    return tileset;
}

}  // namespace engine
