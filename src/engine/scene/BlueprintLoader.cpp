#include <algorithm>
#include <cctype>
#include <map>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ParseValue.h"
#include "engine/scene/Blueprint.h"
#include "engine/tiles/TiledMap.h"

namespace engine {
namespace {

constexpr std::string_view kObjectAttributes[] = {"name", "tag",   "layer", "order",  "active", "pos",
                                                  "rot",  "scale", "size",  "anchor", "pivot"};

std::string FileOf(const std::string& path) { return "templates/" + path + ".xml"; }
std::string MapFileOf(const std::string& path) { return "levels/" + path + ".tmx"; }

Element ReadTemplate(const std::string& path) {
    const bool isMap = !Assets::Instance().Find(FileOf(path)) && Assets::Instance().Find(MapFileOf(path));
    return isMap ? TemplateFromTiledMap(Element::Read(MapFileOf(path))) : Element::Read(FileOf(path));
}

/// An included template, which is parsed once however often it is used.
struct Document {
    static Document Load(const std::string& path) { return {ReadTemplate(path)}; }

    Element root;
};

/// The `<style>` elements of every file in styles/.
struct Styles {
    static Styles Load(const std::string& folder) {
        Styles styles;
        for (const std::string& file : Assets::Instance().List(folder, ".xml")) {
            for (Element& style : Element::Read(fmt::format("{}/{}.xml", folder, file)).children) {
                const Attribute* name = style.Find("name");
                if (!name || !styles.byName.emplace(name->value, style).second) {
                    throw LoadError(style.origin, "a style needs a name of its own");
                }
            }
        }
        return styles;
    }

    std::map<std::string, Element, std::less<>> byName;
};

bool IsComponent(const Element& element) { return std::isupper(static_cast<unsigned char>(element.name.front())); }

/// Expands the elements of one use of one template.
class Expander {
public:
    /// `caller` expands the children of `include`, which belong to the including file.
    Expander(const Element& document, const Element* include, const Expander* caller)
        : document(document), include(include), caller(caller), depth(caller ? caller->depth + 1 : 0) {
        constexpr int kDeepest = 16;
        if (depth > kDeepest) throw LoadError(include->origin, "the template includes itself");
    }

    Blueprint Root() const {
        if (document.name != "template" || document.children.size() != 1 || IsComponent(document.children.front())) {
            throw LoadError(document.origin, "expected a <template> that holds one object");
        }
        Blueprint root = ExpandObject(Resolved(document.children.front()));
        if (!include) return root;

        for (const Attribute& attribute : include->attributes) {
            if (attribute.name != "template" && !document.Find(attribute.name)) Assign(root, attribute);
        }
        caller->AddComponents(root, *include);
        if (!hasSlot) caller->AddChildren(root, *include);
        return root;
    }

private:
    Blueprint ExpandObject(const Element& element) const {
        if (element.name == "include") return ExpandInclude(element);

        Blueprint blueprint{.object = {.name = "object", .origin = element.origin}};
        if (element.name != "object") {
            Element& component = blueprint.components.emplace_back(Element{element.name, element.origin});
            component.name.front() = static_cast<char>(std::toupper(component.name.front()));
        }
        for (const Attribute& attribute : element.attributes) Assign(blueprint, attribute);
        AddComponents(blueprint, element);
        AddChildren(blueprint, element);
        return blueprint;
    }

    Blueprint ExpandInclude(const Element& element) const {
        const Attribute* path = element.Find("template");
        if (!path || !Blueprint::Exists(path->value)) {
            throw LoadError(element.origin, "there is no template \"" + (path ? path->value : "") + "\"");
        }
        return Expander(Assets::Instance().Get<Document>(path->value).root, &element, this).Root();
    }

    /// An attribute that objects do not have is meant for the first component.
    static void Assign(Blueprint& blueprint, const Attribute& attribute) {
        const bool isObjects = std::ranges::count(kObjectAttributes, attribute.name) > 0;
        (isObjects || blueprint.components.empty() ? blueprint.object : blueprint.components.front()).Set(attribute);
    }

    /// A component that the object already has is amended.
    void AddComponents(Blueprint& blueprint, const Element& element) const {
        for (const Element& child : element.children) {
            if (!IsComponent(child) || !IsWanted(child)) continue;
            Element component = Resolved(child);
            for (Element& record : component.children) record = Resolved(record);

            const auto existing = std::ranges::find(blueprint.components, component.name, &Element::name);
            if (existing == blueprint.components.end()) {
                blueprint.components.push_back(std::move(component));
            } else {
                for (const Attribute& attribute : component.attributes) existing->Set(attribute);
                if (!component.children.empty()) existing->children = std::move(component.children);
            }
        }
    }

    void AddChildren(Blueprint& blueprint, const Element& element) const {
        for (const Element& child : element.children) {
            if (IsComponent(child) || !IsWanted(child)) continue;
            if (child.name == "slot") {
                hasSlot = true;
                if (include) caller->AddChildren(blueprint, *include);
            } else {
                blueprint.children.push_back(ExpandObject(Resolved(child)));
            }
        }
    }

    bool IsWanted(const Element& element) const {
        const Attribute* condition = element.Find("if");
        if (!condition) return true;
        const std::string value = Substituted(*condition).value;
        return !value.empty() && value != "false";
    }

    /// The element with the parameters filled in and its styles spelt out. Its children are left as they are.
    Element Resolved(const Element& element) const {
        Element resolved{.name = element.name, .origin = element.origin, .children = element.children};
        if (const Attribute* styles = element.Find("style")) ApplyStyles(resolved, Substituted(*styles));
        for (const Attribute& attribute : element.attributes) {
            if (attribute.name != "style" && attribute.name != "if") resolved.Set(Substituted(attribute));
        }
        return resolved;
    }

    static void ApplyStyles(Element& element, const Attribute& names) {
        const auto& styles = Assets::Instance().Get<Styles>("styles").byName;
        for (const std::string_view name : SplitList(names.value, ' ')) {
            const auto style = styles.find(name);
            if (style == styles.end()) throw LoadError(names.origin, "there is no style " + std::string{name});
            for (const Attribute& attribute : style->second.attributes) {
                if (attribute.name != "name") element.Set(attribute);
            }
        }
    }

    Attribute Substituted(Attribute attribute) const {
        std::string& text = attribute.value;
        for (auto start = text.find("$("); start != std::string::npos; start = text.find("$(", start)) {
            const auto end = text.find(')', start);
            const std::string name = text.substr(start + 2, end - start - 2);
            const Attribute* parameter = document.Find(name);
            if (!parameter || end == std::string::npos) throw LoadError(attribute.origin, "no parameter " + name);
            if (const Attribute* argument = include ? include->Find(name) : nullptr) {
                parameter = argument;
                attribute.origin = argument->origin;
            }
            text.replace(start, end + 1 - start, parameter->value);
            start += parameter->value.size();
        }
        return attribute;
    }

    const Element& document;
    const Element* include;
    const Expander* caller;
    int depth;
    mutable bool hasSlot = false;
};

}  // namespace

bool Blueprint::Exists(const std::string& path) {
    return Assets::Instance().Find(FileOf(path)) || Assets::Instance().Find(MapFileOf(path));
}

Blueprint Blueprint::Load(const std::string& path) {
    Blueprint blueprint = Expand(ReadTemplate(path));
    if (!blueprint.object.Find("name")) blueprint.object.Set({"name", path.substr(path.rfind('/') + 1)});
    return blueprint;
}

Blueprint Blueprint::Expand(const Element& document) { return Expander(document, nullptr, nullptr).Root(); }

}  // namespace engine
