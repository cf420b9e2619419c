/*
 * Turns a parsed Tiled map into the element tree of a template. The converter first checks the
 * map, fetches its tilesets and settles the names by which properties refer to objects. Root then
 * walks the layers in order and makes an object of each, holding either a TileMap or the converted
 * objects. On the way, pixels with y down become world units with y up. The checks throw LoadError
 * with the origin of the element at fault.
 */
#include "engine/tiles/TiledMap.h"

#include <charconv>
#include <map>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/AttributeReader.h"
#include "engine/tiles/TileMap.h"
#include "engine/tiles/TiledFile.h"
#include "engine/tiles/Tileset.h"

namespace engine {
namespace {

/// A tile's number among all of the map's tilesets, with its flips in the top bits. 0 is no tile.
struct Gid {
    // The mask drops the top four bits, of which three are read as flips: 0x80000005 is tile 5
    // with FlipsX set.
    int Number() const { return static_cast<int>(bits & 0x0fffffff); }
    bool FlipsX() const { return bits >> 31 & 1; }
    bool FlipsY() const { return bits >> 30 & 1; }
    bool FlipsDiagonal() const { return bits >> 29 & 1; }

    std::uint32_t bits = 0;
};

void ParseValue(std::string_view text, Gid& value) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value.bits);
    if (error != std::errc{} || end != text.end()) throw BadValue("the numbers of tiles");
}

template <class T>
T Get(const Element& element, std::string_view name, T value = {}) {
    AttributeReader(element).Read(name, value);
    return value;
}

/// Two attributes in pixels with y down, as pixels with y up.
Vec2 GetPixels(const Element& element, std::string_view x, std::string_view y) {
    return {Get<float>(element, x), -Get<float>(element, y)};
}

/// Parses text that is no attribute of its own, with the same errors as if it were.
template <class T>
T ParseAs(const std::string& name, std::string_view text, const Origin& origin) {
    return Get<T>({.attributes = {{name, std::string{text}, origin}}}, name);
}

void Expect(const Element& element, std::string_view name, const std::string& value) {
    if (Get<std::string>(element, name) != value) {
        throw LoadError(element.origin, fmt::format("<{}> must have {}=\"{}\"", element.name, name, value));
    }
}

template <class T>
void Set(Element& element, const std::string& name, const T& value) {
    element.Set({name, fmt::to_string(value), element.origin});
}

void SetPixels(Element& element, const std::string& name, Vec2 pixels) {
    Set(element, name, fmt::format("{} {}", pixels.x / kArtUnitsPerWorldUnit, pixels.y / kArtUnitsPerWorldUnit));
}

// The reference holds only until the parent gets its next child, because the vector may move its
// elements then.
Element& AddChild(Element& parent, const std::string& name, const Origin& origin) {
    return parent.children.emplace_back(Element{name, origin});
}

bool IsHidden(const Element& element) { return Get(element, "visible", 1) == 0; }

// Holds a reference to the map, which must outlive it. The constructor fills the tables that Root
// and the other const methods only read.
class Converter {
public:
    explicit Converter(const Element& map) : map(map), columns(Get<int>(map, "width")), rows(Get<int>(map, "height")) {
        if (map.name != "map" || columns < 1 || rows < 1) throw LoadError(map.origin, "expected a <map> with a size");
        if (Get<int>(map, "infinite") != 0) throw LoadError(map.origin, "the map must be finite");
        Expect(map, "orientation", "orthogonal");
        // TileMap has one fixed cell size, so both sides of a tile must be exactly that many
        // pixels.
        for (const char* side : {"tilewidth", "tileheight"}) Expect(map, side, std::to_string(kTilePixels));
        for (const Element& child : map.children) {
            if (child.name != "tileset") continue;
            const int first = Get<Gid>(child, "firstgid").Number();
            tilesets[first] = &Assets::Instance().Get<Tileset>(TiledFile::SourceOf(child));
        }
        // Has to precede Root, because ValueOf and NameOf look up what it finds.
        NameObjects();
    }

    Element Root() const {
        Element root{"object", map.origin};
        ApplyProperties(root, TiledFile::Properties(map));
        std::erase_if(root.attributes, [](const Attribute& attribute) { return attribute.name == "idea"; });
        for (const Element& child : map.children) {
            if (child.name == "layer" || child.name == "objectgroup") {
                root.children.push_back(ConvertLayer(child));
            } else if (child.name == "group" || child.name == "imagelayer") {
                throw LoadError(child.origin, "a map takes only tile layers and object layers");
            }
        }
        return root;
    }

private:
    static constexpr int kTilePixels = static_cast<int>(TileMap::kCellSize * kArtUnitsPerWorldUnit);

    struct Found {
        const Tileset& tileset;
        const Tileset::Tile& tile;
    };

    /// Works out what each object would have to be called for a reference to find it, and which are referred to.
    void NameObjects() {
        // Counts the map, its layers and its objects alike, so an object that shares its name with
        // a layer is ambiguous too.
        std::map<std::string, int> uses;
        std::map<int, std::string> names;
        std::vector<Element> properties;
        const auto visit = [&](const Element& element) {
            ++uses[Get<std::string>(element, "name")];
            for (Element& property : TiledFile::Properties(element)) properties.push_back(std::move(property));
        };
        visit(map);
        for (const Element& layer : map.children) {
            visit(layer);
            for (const Element& object : layer.children) {
                if (object.name != "object") continue;
                visit(object);
                names[Get<int>(object, "id")] = Get<std::string>(object, "name");
            }
        }
        for (const Element& property : properties) {
            if (Get<std::string>(property, "type") != "object") continue;
            const auto target = names.find(Get<int>(property, "value"));
            if (target == names.end() || target->first == 0) continue;
            const auto& [id, name] = *target;
            // Two objects called door, with ids 7 and 9, are ambiguous, so a reference to the
            // first is written as #7. NameOf gives the object that same name, which keeps both
            // ends in step.
            const bool isUsable = !name.empty() && uses[name] == 1 && name.find_first_of("/,") == name.npos;
            referredNames[id] = isUsable ? name : fmt::format("#{}", id);
        }
    }

    /// A `template` property makes the element an include.
    void ApplyProperties(Element& element, const std::vector<Element>& properties) const {
        for (const Element& property : properties) {
            element.Set({Get<std::string>(property, "name"), ValueOf(property), property.origin});
        }
        if (element.Find("template")) element.name = "include";
    }

    std::string ValueOf(const Element& property) const {
        const auto type = Get<std::string>(property, "type");
        std::string value = Get(property, "value", property.text);
        // Tiled puts alpha first and the result has it last: #80ff0000 becomes #ff000080.
        if (type == "color" && value.size() == 9) return "#" + value.substr(3) + value.substr(1, 2);
        if (type != "object") return value;

        const int id = Get<int>(property, "value");
        // Id 0 refers to nothing, and referredNames never holds it, so it must be answered before
        // the lookup throws.
        if (id == 0) return "";
        if (!referredNames.contains(id)) throw LoadError(property.origin, "there is no object " + value);
        return referredNames.at(id);
    }

    Found FindTile(Gid gid, const Origin& origin) const {
        // The tileset is the last one whose first number is not above the tile's. With tilesets
        // from 1 and 101, number 100 is id 99 of the first and 101 is id 0 of the second. A number
        // below every first, or an id that its tileset lacks, ends in the error.
        if (auto after = tilesets.upper_bound(gid.Number()); after != tilesets.begin()) {
            const auto& [first, tileset] = *--after;
            const auto tile = tileset->tiles.find(gid.Number() - first);
            if (tile != tileset->tiles.end()) return {*tileset, tile->second};
        }
        throw LoadError(origin, fmt::format("there is no tile {}", gid.Number()));
    }

    Element ConvertLayer(const Element& layer) const {
        const bool hasTiles = layer.name == "layer";
        Element result{hasTiles ? "tileMap" : "object", layer.origin};
        Set(result, "name", Get<std::string>(layer, "name"));
        SetPixels(result, "pos", GetPixels(layer, "offsetx", "offsety"));
        // An object layer is hidden by making its object inactive. A hidden tile layer keeps its
        // object active, and ConvertTiles disables only the TileMap.
        if (!hasTiles && IsHidden(layer)) Set(result, "active", false);
        ApplyProperties(result, TiledFile::Properties(layer));

        if (hasTiles) result.children.push_back(ConvertTiles(layer));
        if (const float opacity = Get(layer, "opacity", 1.f); opacity < 1) {
            Set(AddChild(result, "CanvasGroup", layer.origin), "alpha", opacity);
        }
        for (const Element& child : layer.children) {
            if (child.name == "object") result.children.push_back(ConvertObject(child));
        }
        return result;
    }

    // Renumbers the tiles that the layer uses in the order they first appear, and writes one
    // record for each: the cells 0,5,5,7 become 0,1,1,2 with two records.
    Element ConvertTiles(const Element& layer) const {
        const Element* data = TiledFile::Child(layer, "data");
        if (!data) throw LoadError(layer.origin, "the layer has no data");
        Expect(*data, "encoding", "csv");

        Element tileMap{"TileMap", layer.origin};
        std::map<std::uint32_t, int> numbers{{0, 0}};
        std::vector<int> cells;
        for (const std::string_view text : SplitList(data->text, ',')) {
            const auto gid = ParseAs<Gid>("cell", text, data->origin);
            // The key keeps the flip bits, so a flipped tile gets a record of its own. The map
            // starts with the entry for 0, which makes its size the next free number, from 1.
            const auto [entry, isNew] = numbers.emplace(gid.bits, numbers.size());
            if (isNew) tileMap.children.push_back(ConvertTile(gid, data->origin));
            cells.push_back(entry->second);
        }
        if (std::ssize(cells) != std::int64_t{columns} * rows) {
            throw LoadError(data->origin, fmt::format("expected {} by {} cells", columns, rows));
        }
        Set(tileMap, "columns", columns);
        Set(tileMap, "cells", fmt::format("{}", fmt::join(cells, ",")));
        if (IsHidden(layer)) Set(tileMap, "enabled", false);
        return tileMap;
    }

    Element ConvertTile(Gid gid, const Origin& origin) const {
        const auto [tileset, tile] = FindTile(gid, origin);
        Element record{"tile", origin};
        Set(record, "sprite", tile.sprite);
        SetPixels(record, "offset", tileset.offset);
        Set(record, "flipDiagonal", gid.FlipsDiagonal());
        Set(record, "flipX", gid.FlipsX());
        Set(record, "flipY", gid.FlipsY());
        return record;
    }

    Element ConvertObject(const Element& object) const {
        if (object.Find("template")) throw LoadError(object.origin, "detach the object from its Tiled template");
        Element result{"object", object.origin};
        std::string type = TiledFile::TypeOf(object);
        Vec2 size{Get<float>(object, "width"), Get<float>(object, "height")};
        // From the object's position to its centre, in pixels with y up. A plain object is placed
        // by its top left corner, so 32 by 16 gives (16, -8).
        Vec2 toCenter{size.x / 2, -size.y / 2};

        if (const Gid gid = Get<Gid>(object, "gid"); gid.bits != 0) {
            const auto [tileset, tile] = FindTile(gid, object.origin);
            const Vec2 pictureSize = Sprite { tile.sprite } -> size;
            if (size == Vec2{}) size = pictureSize;
            // The pivot is the point of the picture at the object's position. A pivot of 0 and a
            // width of 64 put the centre 32 to the right; a tileset offset of 4 on a picture 32
            // wide is stretched with it to 8, which makes 40.
            toCenter = size * (0.5f - tileset.pivot + tileset.offset / pictureSize);
            if (type.empty()) type = tile.type;
            // Only a tile without a type stands for its bare picture; a type names a template
            // instead.
            if (type.empty()) MakeProp(result, tile.sprite, size, gid);
            ApplyProperties(result, tile.properties);
        } else if (size != Vec2{}) {
            SetPixels(result, "size", size);
        }

        const float rotation = -Get<float>(object, "rotation");
        const Vec2 topLeft{0, static_cast<float>(rows) * kTilePixels};
        // Tiled measures from the map's top edge, so y 0 lies the height of all rows above the
        // origin. It also turns an object about its position, not its centre, so the way to the
        // centre must be turned too.
        SetPixels(result, "pos", topLeft + GetPixels(object, "x", "y") + Rotated(toCenter, rotation));
        if (rotation != 0) Set(result, "rot", rotation);
        if (IsHidden(object)) Set(result, "active", false);
        // Must come before the object's properties are applied, as ApplyProperties turns an
        // element with a template into an include.
        if (!type.empty()) Set(result, "template", type);
        if (const std::string name = NameOf(object, type); !name.empty()) Set(result, "name", name);
        ApplyProperties(result, TiledFile::Properties(object));
        for (const Element& shape : object.children) {
            if (shape.name == "polyline" || shape.name == "polygon") AddPoints(result, shape);
        }
        return result;
    }

    std::string NameOf(const Element& object, const std::string& type) const {
        const auto referred = referredNames.find(Get<int>(object, "id"));
        if (referred != referredNames.end()) return referred->second;
        // Without a name, the last part of the type serves: props/door gives door. With no slash,
        // npos + 1 wraps to 0 and the whole type is used.
        return Get(object, "name", type.substr(type.rfind('/') + 1));
    }

    static void MakeProp(Element& element, const std::string& sprite, Vec2 size, Gid gid) {
        element.name = "image";
        Set(element, "sprite", sprite);
        SetPixels(element, "size", size);
        Set(element, "scale", fmt::format("{} {}", gid.FlipsX() ? -1 : 1, gid.FlipsY() ? -1 : 1));
    }

    // Each point becomes a child object, in the shape's order, placed in pixels from its parent:
    // 16,-8 lands 16 right and 8 up.
    static void AddPoints(Element& element, const Element& shape) {
        const auto points = Get<std::string>(shape, "points");
        for (const std::string_view text : SplitList(points, ' ')) {
            const auto point = ParseAs<std::vector<float>>("point", text, shape.origin);
            if (point.size() != 2) throw LoadError(shape.origin, "a point is two numbers");
            SetPixels(AddChild(element, "object", shape.origin), "pos", {point[0], -point[1]});
        }
    }

    const Element& map;
    int columns;
    int rows;
    /// By the number of their first tile.
    std::map<int, const Tileset*> tilesets;
    /// By the objects' ids.
    std::map<int, std::string> referredNames;
};

}  // namespace

Element TemplateFromTiledMap(const Element& map) {
    return {.name = "template", .origin = map.origin, .children = {Converter(map).Root()}};
}

}  // namespace engine
