#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Element.h"

namespace engine {

class Object;

/// A template with its includes, parameters and styles worked out. docs/templates.md describes the language.
struct Blueprint {
    static bool Exists(const std::string& path);
    static Blueprint Load(const std::string& path);

    /// From a `<template>` element.
    static Blueprint Expand(const Element& document);

    /// A new tree with every component bound, outside the scene: no callback has run.
    std::unique_ptr<Object> Build() const;

    /// The object's own attributes.
    Element object;
    std::vector<Element> components;
    std::vector<Blueprint> children;
};

}  // namespace engine
