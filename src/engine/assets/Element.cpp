/*
 * Parses XML with pugixml and copies the result into Elements that know their file and line. Read
 * and ReadRoot fetch the text through Assets, and Parse hands the document to Convert, which walks
 * it recursively. One LineCounter serves the whole walk, so the nodes have to be visited in the
 * order of the file.
 */
#include "engine/assets/Element.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

/// Turns offsets into lines. They must be asked for in the order of the file.
class LineCounter {
public:
    LineCounter(const std::string& text, const std::string& file) : text(text), origin{file, 1} {}

    Origin At(std::ptrdiff_t offset) {
        // Counting goes on from the last offset, so a whole file is scanned once at most. An
        // offset that lies further back gets the current line, not its own.
        for (offset = std::min(offset, std::ssize(text)); counted < offset; ++counted) {
            if (text[counted] == '\n') ++origin.line;
        }
        return origin;
    }

private:
    const std::string& text;
    Origin origin;
    std::ptrdiff_t counted = 0;
};

Element Convert(const pugi::xml_node& node, LineCounter& lines, int depth, bool withChildren) {
    constexpr int kDeepest = 64;
    // The line is asked for before the children are converted, which keeps the offsets rising.
    Element element{.name = node.name(), .origin = lines.At(node.offset_debug()), .text = node.child_value()};
    // The root has depth 0, so 64 levels may lie below it. The limit bounds the recursion.
    if (depth > kDeepest) throw LoadError(element.origin, "the elements are nested too deeply");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        // pugixml keeps repeated attributes, and Find would only ever see the first of them.
        if (element.Find(attribute.name())) {
            throw LoadError(element.origin, std::string{attribute.name()} + " is given twice");
        }
        // An attribute gets the line of its element, even when the tag runs over several lines.
        element.attributes.push_back({attribute.name(), attribute.value(), element.origin});
    }
    if (!withChildren) return element;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.children.push_back(Convert(child, lines, depth + 1, true));
        }
    }
    return element;
}

}  // namespace

Element Element::Read(const std::string& path) { return Parse(Assets::Instance().Read(path), path); }

Element Element::ReadRoot(const std::string& path) { return Parse(Assets::Instance().Read(path), path, false); }

Element Element::Parse(const std::string& xml, const std::string& file, bool withChildren) {
    LineCounter lines(xml, file);
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw LoadError(lines.At(result.offset), result.description());
    return Convert(document.document_element(), lines, 0, withChildren);
}

// The pointer is good only until the attributes change, as Set may move them.
const Attribute* Element::Find(std::string_view attributeName) const {
    const auto found = std::ranges::find(attributes, attributeName, &Attribute::name);
    return found == attributes.end() ? nullptr : &*found;
}

void Element::Set(const Attribute& attribute) {
    // A replaced attribute keeps its position but takes the new origin, so later errors point to
    // where the new value was written.
    const auto found = std::ranges::find(attributes, attribute.name, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back(attribute);
    } else {
        *found = attribute;
    }
}

}  // namespace engine
