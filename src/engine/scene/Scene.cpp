/*
 * Keeps one tree of objects, with the current scene and the kept objects as two branches below a
 * common top, and swaps the scene branch on a load. A load is only noted when asked for;
 * AdvanceLoad builds the new tree, waits until activation is allowed, then tears down the old
 * branch and attaches the new one. Components that become live and objects to be removed are
 * queued too, for BeginNew and FinishRemovals to work off.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Blueprint.h"

namespace engine {
namespace {

Object* FindTagged(Object& object, std::string_view tag) {
    // An inactive object hides its whole subtree from the search.
    if (!object.IsActive()) return nullptr;
    if (object.tag == tag) return &object;
    for (Object* child : object.Children()) {
        if (Object* found = FindTagged(*child, tag)) return found;
    }
    return nullptr;
}

}  // namespace

Scene::Scene() {
    top.active = true;
    kept = &top.AddChild(std::make_unique<Object>("Kept"));
    root = &top.AddChild(std::make_unique<Object>(""));
}

void Scene::Load(std::string_view name) {
    if (const Ref<SceneLoad> started = LoadHeldBack(name)) started->AllowActivation();
}

Ref<SceneLoad> Scene::LoadHeldBack(std::string_view name) {
    // A load asked for during a teardown is refused, so Load gets an empty reference and does
    // nothing.
    if (doomed) return {};
    load = std::make_unique<SceneLoad>();
    load->name = name;
    return load.get();
}

void Scene::KeepAcrossScenes(Object& object) { object.SetParent(*kept); }

Ref<Object> Scene::CreateObject(std::string name) {
    return IsDoomed(*root) ? nullptr : &root->AddChild(std::make_unique<Object>(std::move(name)));
}

bool Scene::IsDoomed(const Object& object) const {
    return doomed && (&object == doomed || (object.parent && IsDoomed(*object.parent)));
}

// Goes through the parent pointer because `top` itself is const in this method.
Ref<Object> Scene::FindByTag(std::string_view tag) const { return FindTagged(*root->parent, tag); }

void Scene::Enlist(Component& component) {
    if (!std::exchange(component.listed, true)) live.emplace_back(&component);
}

void Scene::AdvanceLoad() {
    if (!load) return;
    if (!load->tree) load->tree = Assets::Instance().Get<Blueprint>("Scenes/" + load->name).Build();
    if (!load->allowed) return;

    // The load is over before the teardown starts, so an OnRemove that asks IsLoading gets false.
    std::unique_ptr<Object> tree = std::move(load->tree);
    tree->name = load->name;
    load.reset();

    TearDown(*root);
    root->Detach();
    Time::SetScale(1);
    root = tree.get();
    top.AddChild(std::move(tree));
}

void Scene::BeginNew() {
    // The list grows as it is walked: what an `OnBegin` creates begins in the same pass.
    for (std::size_t i = 0; i < live.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component* component = live[i].Get();
        if (component && component->live && !std::exchange(component->begun, true)) {
            Contain([&] { component->OnBegin(); });
        }
    }
}

void Scene::FinishRemovals() {
    while (!removals.empty()) {
        // The queue is emptied before it is walked. What an OnRemove adds lands in a fresh list,
        // which the outer loop takes up next.
        for (const Ref<Object>& object : std::exchange(removals, {})) {
            if (!object) continue;
            Dismantle(*object);
            object->Detach();
        }
    }
    std::erase_if(live, [](const Ref<Component>& component) {
        // A dropped component is marked as unlisted, so that Enlist can add it again later.
        if (component) component->listed = component->live;
        return !component || !component->live;
    });
}

// The scene goes first, while what it relies on across scenes is still there.
void Scene::Shutdown() {
    // Stays set, so from here on everything below the top counts as doomed.
    doomed = &top;
    Dismantle(*root);
    Dismantle(*kept);
}

void Scene::TearDown(Object& object) {
    doomed = &object;
    Dismantle(object);
    doomed = nullptr;
}

void Scene::Dismantle(Object& object) {
    object.SetActive(false);
    for (Component* component : object.ComponentsInTree()) {
        // Clearing the flag first keeps a second Dismantle from calling OnRemove again.
        if (std::exchange(component->created, false)) Contain([&] { component->OnRemove(); });
    }
}

}  // namespace engine
