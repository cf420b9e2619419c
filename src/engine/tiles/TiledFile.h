#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Element.h"

/// What Tiled's maps and tilesets have in common.
namespace engine::TiledFile {

/// The first child of that name, or null.
const Element* Child(const Element& element, std::string_view name);

/// The element's `<property>` elements.
std::vector<Element> Properties(const Element& element);

/// Newer versions of Tiled call it the class.
std::string TypeOf(const Element& element);

/// The asset path of the file that the element's `source` names relative to its own. The lookup, when given, is asked
/// whether it is there.
std::string SourceOf(const Element& element, Assets::Lookup* lookup = nullptr);

}  // namespace engine::TiledFile
