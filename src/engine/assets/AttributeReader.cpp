/*
 * Keeps a flag for each attribute that has been asked for, so that Finish can report the first one
 * left over.
 */
#include "engine/assets/AttributeReader.h"

#include <fmt/core.h>

namespace engine {

void AttributeReader::Finish() const {
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const Attribute& attribute = element.attributes[i];
        if (!taken[i]) throw LoadError(attribute.origin, fmt::format("<{}> has no {}", element.name, attribute.name));
    }
}

void AttributeReader::Fail(const std::string& problem) const { throw LoadError(element.origin, problem); }

const Attribute* AttributeReader::Take(std::string_view name) {
    const Attribute* attribute = element.Find(name);
    // The pointer lies inside the attribute vector, so its distance from the start is the index of
    // its flag. The flags are sized once, so the element must not gain attributes while it is
    // being read.
    if (attribute) taken[attribute - element.attributes.data()] = true;
    return attribute;
}

void AttributeReader::Reject(const Attribute& attribute, const std::string& expected) {
    throw LoadError(attribute.origin, fmt::format("{}=\"{}\": expected {}", attribute.name, attribute.value, expected));
}

}  // namespace engine
