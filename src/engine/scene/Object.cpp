#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

void Object::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

void Object::Remove() { Scene::Instance().RemoveLater(*this); }

std::vector<Object*> Object::Children() const {
    std::vector<Object*> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

Object& Object::AddChild(std::unique_ptr<Object> child) {
    Object& added = *children.emplace_back(std::move(child));
    added.parent = this;
    added.Invalidate();
    added.RefreshActive();
    return added;
}

void Object::SetParent(Object& newParent) {
    if (parent == &newParent) return;
    const Vec2 oldPosition = Position();
    const float oldRotation = Rotation();
    newParent.children.push_back(Detach());
    parent = &newParent;
    Invalidate();
    SetPosition(oldPosition);
    SetRotation(oldRotation);
    RefreshActive();
}

std::size_t Object::SiblingIndex() const {
    return std::ranges::find(parent->children, this, &std::unique_ptr<Object>::get) - parent->children.begin();
}

void Object::SetSiblingIndex(std::size_t index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = parent->children;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

Object* Object::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    std::vector<Object*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Object& next = *queue[i];
        if (next.name == step) return slash == std::string_view::npos ? &next : next.Find(path.substr(slash + 1));
        for (const auto& child : next.children) queue.push_back(child.get());
    }
    return nullptr;
}

Component& Object::Add(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.Create();
    added.Settle();
    return added;
}

void Object::SetPosition(Vec2 value) {
    Validate();
    const std::optional<Transform> toParent = parent ? parent->ToWorld().Inverse() : Transform{};
    if (toParent) SetLocalPosition((*toParent)(value)-anchorPoint);
}

const Transform& Object::ToWorld() const {
    Validate();
    return toWorld;
}

const Rect& Object::Box() const {
    Validate();
    return box;
}

void Object::Resize(Vec2 value) {
    SetSize({anchors.min.x == anchors.max.x ? value.x : size.x, anchors.min.y == anchors.max.y ? value.y : size.y});
}

Vec2 Object::AnchorPoint() const {
    Validate();
    return anchorPoint;
}

void Object::SetAnchors(const Anchors& value) {
    anchors = value;
    Invalidate();
}

std::vector<Component*> Object::ComponentsInTree() const {
    std::vector<Component*> found;
    CollectComponents(found);
    return found;
}

void Object::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : components) found.push_back(component.get());
    for (const auto& child : children) child->CollectComponents(found);
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

// All the flags change before any callback runs, and each callback checks them again, so callbacks are free to switch
// things on and off. Nothing is freed before the end of the frame.
void Object::RefreshActive() {
    std::vector<Component*> affected;
    Propagate(parent && parent->active, affected);
    for (Component* component : affected) component->Create();
    for (Component* component : affected) component->Settle();
}

void Object::Propagate(bool parentIsActive, std::vector<Component*>& affected) {
    if (active == (activeSelf && parentIsActive)) return;
    active = !active;
    for (const auto& component : components) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->Propagate(active, affected);
}

void Object::Invalidate() {
    if (stale) return;
    stale = true;
    for (const auto& child : children) child->Invalidate();
}

void Object::Validate() const {
    if (!stale) return;
    const Rect frame = parent ? parent->Box() : Rect{};
    const Rect span{frame.At(anchors.min), frame.At(anchors.max)};
    const Vec2 extent = span.Size() + size;
    box = {-extent * pivot, extent * (1.f - pivot)};
    anchorPoint = span.At(pivot);
    toWorld = Transform::From(anchorPoint + position, rotation, scale);
    if (parent) toWorld = parent->toWorld * toWorld;
    stale = false;
}

}  // namespace engine
