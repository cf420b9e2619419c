#include "engine/scene/Fields.h"

#include <fmt/core.h>

#include "engine/base/TypeName.h"

namespace engine {

void Fields::Finish() const {
    AttributeReader::Finish();
    for (const Element& child : element.children) {
        if (std::ranges::find(takenChildren, child.name) == takenChildren.end()) {
            throw LoadError(child.origin, fmt::format("<{}> takes no <{}>", element.name, child.name));
        }
    }
}

Object* Fields::Target(std::string_view field) {
    const Attribute* attribute = Take(field);
    if (!attribute) return Search(field);
    return attribute->value.empty() ? nullptr : &Resolve(attribute->value, *attribute);
}

std::vector<Object*> Fields::Targets(std::string_view field) {
    const Attribute* attribute = Take(field);
    if (!attribute) {
        const Object* holder = Search(field);
        if (!holder) Fail(fmt::format("<{}> needs objects for {}", element.name, field));
        return holder->Children();
    }
    std::vector<Object*> targets;
    for (const std::string_view path : SplitList(attribute->value, ',')) targets.push_back(&Resolve(path, *attribute));
    return targets;
}

// The tree is not yet part of the scene, so the search ends at the template's root.
Object* Fields::Search(std::string_view path) const {
    if (path == ".") return &object;
    for (Object* scope = &object; scope; scope = scope->Parent()) {
        if (Object* found = scope->Find(path)) return found;
    }
    return nullptr;
}

Object& Fields::Resolve(std::string_view path, const Attribute& attribute) const {
    Object* found = Search(path);
    if (!found) Reject(attribute, "the name of an object in this template");
    return *found;
}

void Fields::FailWithout(const Object& target, const std::type_info& type) const {
    Fail(fmt::format("<{}> needs a {} on \"{}\"", element.name, TypeName(type), target.name));
}

}  // namespace engine
