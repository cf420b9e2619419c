/*
 * Reads what Tiled's map and tileset elements share: named children, properties, the type, and the
 * file that a source names.
 */
#include "engine/tiles/TiledFile.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/assets/AttributeReader.h"

namespace engine::TiledFile {

const Element* Child(const Element& element, std::string_view name) {
    const auto found = std::ranges::find(element.children, name, &Element::name);
    return found == element.children.end() ? nullptr : &*found;
}

std::vector<Element> Properties(const Element& element) {
    const Element* properties = Child(element, "properties");
    return properties ? properties->children : std::vector<Element>{};
}

std::string TypeOf(const Element& element) {
    std::string type;
    AttributeReader reader(element);
    if (!reader.Read("type", type)) reader.Read("class", type);
    return type;
}

std::string SourceOf(const Element& element, Assets::Lookup* lookup) {
    AttributeReader reader(element);
    std::string source;
    reader.Require("source", source);
    // The source counts from the folder of the element's own file: in maps/cave.tmx,
    // ../art/door.svg becomes art/door.svg.
    const std::string path = (std::filesystem::path{element.origin.file}.parent_path() / source).lexically_normal();
    const auto isThere = [&] { return lookup ? lookup->Exists(path) : Assets::Instance().Find(path).has_value(); };
    // The path is already normalised, so a leading .. means that it climbs out of the asset
    // folder. Both prefixes are refused before the lookup is asked.
    if (path.starts_with('/') || path.starts_with("..") || !isThere()) {
        reader.Fail("there is no asset " + path);
    }
    return path;
}

}  // namespace engine::TiledFile
