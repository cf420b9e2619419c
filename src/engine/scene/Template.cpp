#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ParseValue.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scene.h"

namespace engine {

bool Template::Exists() const { return Blueprint::Exists(path); }

void Template::Prepare() const { Assets::Instance().Get<Blueprint>(path); }

Ref<Object> Template::Create(Object* parent, std::optional<Placement> placement) const {
    Scene& scene = Scene::Instance();
    if (!parent) parent = &scene.Root();
    if (scene.IsDoomed(*parent)) return {};

    std::unique_ptr<Object> tree = Assets::Instance().Get<Blueprint>(path).Build();
    const bool active = tree->IsActiveSelf();
    tree->SetActive(false);
    Object& root = parent->AddChild(std::move(tree));
    if (placement) {
        root.SetPosition(placement->position);
        root.SetRotation(placement->rotation);
    }
    root.SetActive(active);
    return &root;
}

void Template::FailWithout(Object& root, const std::type_info& type) const {
    root.Remove();
    throw LoadError(Assets::Instance().Get<Blueprint>(path).object.origin, "the root needs a " + TypeName(type));
}

void ParseValue(std::string_view text, Template& value) {
    value = Template{text};
    if (value && !value.Exists()) throw BadValue("the path of a template");
}

}  // namespace engine
