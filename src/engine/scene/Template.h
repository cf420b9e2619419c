#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

/// Where a new object stands before its first callback runs.
struct Placement {
    Vec2 position;
    float rotation = 0;
};

/// A stored tree of objects, by its path: "UI/ConfirmBox".
class Template {
public:
    Template() = default;
    explicit Template(std::string_view path) : path(path) {}

    const std::string& Path() const { return path; }
    explicit operator bool() const { return !path.empty(); }
    bool Exists() const;
    auto operator<=>(const Template&) const = default;

    /// When the pictures that a prepared template names are loaded: on threads while the frames go on, for a popup
    /// whose button is held, or by the next frame that is drawn, for one that is built as a scene loads.
    enum class Pictures { Soon, WithNextFrame };

    /// Reads and expands the template ahead of its first `Create`, which then only builds, and asks for the smallest
    /// level of the pictures that it names. Changes nothing that the game can see. Throws a `LoadError` when the
    /// template is missing or broken.
    void Prepare(Pictures pictures = Pictures::Soon) const;

    /// Makes a copy below `parent`, or at the top of the scene. Throws a `LoadError` when the template is missing or
    /// broken, and returns nothing in a scene that is being torn down.
    Ref<Object> Create(Object* parent = nullptr, std::optional<Placement> placement = {}) const;

    /// The same, returning a component of the copy's root.
    template <class T>
    Ref<T> Create(Object* parent = nullptr, std::optional<Placement> placement = {}) const {
        const Ref<Object> root = Create(parent, std::move(placement));
        if (root && !root->Get<T>()) FailWithout(*root, typeid(T));
        return root ? root->Get<T>() : Ref<T>{};
    }

private:
    [[noreturn]] void FailWithout(Object& root, const std::type_info& type) const;

    std::string path;
};

/// The empty text is no template.
void ParseValue(std::string_view text, Template& value);

}  // namespace engine
