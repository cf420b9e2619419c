#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadError.h"

namespace engine {

struct Attribute {
    std::string name;
    std::string value;
    Origin origin;
};

/// An XML element that remembers where it came from.
struct Element {
    /// The root element of an asset file.
    static Element Read(const std::string& path);
    /// The same without its children, which is all that a drawing's size needs.
    static Element ReadRoot(const std::string& path);
    static Element Parse(const std::string& xml, const std::string& file, bool withChildren = true);

    const Attribute* Find(std::string_view attributeName) const;

    /// Adds the attribute, or replaces the one of that name.
    void Set(const Attribute& attribute);

    std::string name;
    Origin origin;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
};

}  // namespace engine
