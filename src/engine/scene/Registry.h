#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

/// Lets templates name a component. Goes into the component's source file, inside its namespace.
#define REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool kIsRegistered##Type = ::engine::Registry::Add<Type>(#Type)

/// The components that templates can name.
namespace engine::Registry {

using Factory = std::unique_ptr<Component> (*)();

bool Add(std::string_view name, Factory factory);

template <class T>
bool Add(std::string_view name) {
    return Add(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

/// Null for an unknown name.
Factory Find(std::string_view name);

}  // namespace engine::Registry
