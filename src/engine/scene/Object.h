#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/scene/Anchors.h"
#include "engine/scene/Component.h"

namespace engine {

/// A node of the scene: a place, a box for laying out its children, and the components that give it behaviour.
/// Below a `Canvas` it is measured in canvas units from the middle of the view, and elsewhere in world units.
class Object : public Referable {
public:
    explicit Object(std::string name) : name(std::move(name)) {}

    /// Whether it and all its ancestors are switched on.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    /// Removes it with its children at the end of the frame.
    void Remove();

    Object* Parent() const { return parent; }
    /// A snapshot, so the caller may add and move children while it walks them.
    std::vector<Object*> Children() const;
    std::size_t ChildCount() const { return children.size(); }
    Object& Child(std::size_t index) const { return *children.at(index); }
    Object& AddChild(std::unique_ptr<Object> child);
    /// Keeps its position and rotation.
    void SetParent(Object& newParent);
    std::size_t SiblingIndex() const;
    /// Later siblings are drawn over earlier ones. An index past the end means last.
    void SetSiblingIndex(std::size_t index);

    /// This object or the nearest descendant of that name. Each step of "panel/title" searches below the last.
    Object* Find(std::string_view path);

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    Component& Add(std::unique_ptr<Component> component);

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// On this object and all below it, active or not, parents first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsInTree()) {
            if (T* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        }
        return matches;
    }

    template <class T>
    Ref<T> GetInChildren() const {
        const auto matches = GetAllInChildren<T>();
        return matches.empty() ? Ref<T>{} : matches.front();
    }

    /// From its anchor in the parent.
    Vec2 LocalPosition() const { return position; }
    void SetLocalPosition(Vec2 value) { Change(position, value); }
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float value) { Change(rotation, value); }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { Change(scale, value); }
    void SetScale(float value) { SetScale({value, value}); }

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 value);
    float Rotation() const { return parent ? parent->Rotation() + rotation : rotation; }
    void SetRotation(float value) { SetLocalRotation(parent ? value - parent->Rotation() : value); }
    Vec2 Up() const { return Facing(Rotation()); }
    const Transform& ToWorld() const;

    /// Its box, around its own origin.
    const Rect& Box() const;
    Vec2 Size() const { return Box().Size(); }
    /// Along a stretched axis this is added to the span of the anchors.
    void SetSize(Vec2 value) { Change(size, value); }
    /// Sets the size only along the axes that are not stretched.
    void Resize(Vec2 value);
    /// What its local position is measured from, in the parent's space.
    Vec2 AnchorPoint() const;
    void SetAnchors(const Anchors& value);
    /// Where its origin lies in its box, in fractions from the bottom left corner.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Change(pivot, value); }

    std::string name;
    std::string tag;
    int layer = 0;
    /// Higher orders are drawn later. Without one it takes its parent's.
    std::optional<int> order;
    /// The fields that refer to it, so that scripts can call a button what the code calls it.
    std::vector<std::string> aliases;

private:
    friend class Scene;

    std::vector<Component*> ComponentsInTree() const;
    void CollectComponents(std::vector<Component*>& found) const;
    std::unique_ptr<Object> Detach();
    void RefreshActive();
    void Propagate(bool parentIsActive, std::vector<Component*>& affected);

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    void Validate() const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = false;

    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Anchors anchors;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size;

    // Worked out on demand. Below a stale object everything is stale.
    mutable bool stale = true;
    mutable Rect box;
    mutable Vec2 anchorPoint;
    mutable Transform toWorld;
};

}  // namespace engine
