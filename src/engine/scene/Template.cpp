/*
 * Turns the path of a template into live objects or, ahead of time, into requests for its
 * pictures. Prepare and Create both get the Blueprint from Assets: Prepare walks its elements for
 * values that name pictures, while Create builds a tree and attaches it below a parent.
 */
#include "engine/scene/Template.h"

#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ParseValue.h"
#include "engine/base/TypeName.h"
#include "engine/render/SpriteTextures.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

void AskFor(Sprite sprite, Template::Pictures pictures) {
    pictures == Template::Pictures::Soon ? SpriteTextures::WarmAhead(sprite) : SpriteTextures::LoadAhead(sprite);
}

/// Whatever value names a picture, whichever field it is for: "icons/coin". A skeleton's rig is read too, for the
/// pictures of its bones.
void AskForPicturesOf(const Element& element, Template::Pictures pictures) {
    for (const Attribute& attribute : element.attributes) {
        const std::string& value = attribute.value;
        // A cheap filter before any lookup: "icons/coin" passes, while "coin" has no slash and
        // "a/b, c" has a comma and a space.
        const bool mayBePath = value.find('/') != std::string::npos && value.find_first_of(" ,$") == std::string::npos;
        if (!mayBePath) continue;
        if (attribute.name == "skeleton") {
            for (const Rig::Bone& bone : Assets::Instance().Get<Rig>(value).bones) {
                if (bone.sprite) AskFor(bone.sprite, pictures);
            }
        } else if (Sprite::Exists(value)) {
            AskFor(Sprite{value}, pictures);
        }
    }
}

void AskForPicturesOf(const Blueprint& blueprint, Template::Pictures pictures) {
    AskForPicturesOf(blueprint.object, pictures);
    for (const Element& component : blueprint.components) AskForPicturesOf(component, pictures);
    for (const Blueprint& child : blueprint.children) AskForPicturesOf(child, pictures);
}

}  // namespace

bool Template::Exists() const { return Blueprint::Exists(path); }

void Template::Prepare(Pictures pictures) const { AskForPicturesOf(Assets::Instance().Get<Blueprint>(path), pictures); }

Ref<Object> Template::Create(Object* parent, std::optional<Placement> placement) const {
    Scene& scene = Scene::Instance();
    if (!parent) parent = &scene.Root();
    // Checked before anything is built, so a callback that runs during a teardown cannot add
    // objects to the dying tree.
    if (scene.IsDoomed(*parent)) return {};

    std::unique_ptr<Object> tree = Assets::Instance().Get<Blueprint>(path).Build();
    const bool active = tree->IsActiveSelf();
    // The tree is attached while switched off, so that no object in it is active before the
    // placement is set. The template's own state is restored last, and a template that is stored
    // inactive stays so.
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
    // The copy is already in the scene by now, so it has to be removed before the error leaves.
    root.Remove();
    throw LoadError(Assets::Instance().Get<Blueprint>(path).object.origin, "the root needs a " + TypeName(type));
}

void ParseValue(std::string_view text, Template& value) {
    value = Template{text};
    // Empty text passes without a lookup, since it stands for no template.
    if (value && !value.Exists()) throw BadValue("the path of a template");
}

}  // namespace engine
