#include "engine/scene/Blueprint.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

struct Unbound {
    Component& component;
    const Element& element;
};

void Place(Object& object, const Element& element) {
    AttributeReader reader(element);
    reader.Read("name", object.name);
    reader.Read("tag", object.tag);
    reader.Read("layer", object.layer);
    reader.Read("order", object.order);
    if (bool active; reader.Read("active", active)) object.SetActive(active);
    if (Vec2 position; reader.Read("pos", position)) object.SetLocalPosition(position);
    if (float rotation; reader.Read("rot", rotation)) object.SetLocalRotation(rotation);
    if (Vec2 scale; reader.Read("scale", scale)) object.SetScale(scale);
    if (Vec2 size; reader.Read("size", size)) object.SetSize(size);
    if (Anchors anchors; reader.Read("anchor", anchors)) object.SetAnchors(anchors);
    if (Anchors pivot; reader.Read("pivot", pivot)) object.SetPivot(pivot.min);
    reader.Finish();
}

std::unique_ptr<Object> Assemble(const Blueprint& blueprint, std::vector<Unbound>& unbound) {
    auto object = std::make_unique<Object>("");
    Place(*object, blueprint.object);
    for (const Element& element : blueprint.components) {
        const Registry::Factory create = Registry::Find(element.name);
        if (!create) throw LoadError(element.origin, "there is no component " + element.name);
        unbound.push_back({object->Add(create()), element});
    }
    for (const Blueprint& child : blueprint.children) object->AddChild(Assemble(child, unbound));
    return object;
}

}  // namespace

std::unique_ptr<Object> Blueprint::Build() const {
    std::vector<Unbound> unbound;
    std::unique_ptr<Object> root = Assemble(*this, unbound);
    for (const auto& [component, element] : unbound) {
        Fields fields(element, component.GetObject());
        if (bool enabled; fields.Read("enabled", enabled)) component.SetEnabled(enabled);
        component.Bind(fields);
        fields.Finish();
    }
    return root;
}

}  // namespace engine
