#pragma once

#include "engine/assets/Element.h"

namespace engine {

/// The `<template>` that a Tiled `<map>` stands for, with the map's file and lines as its origins.
/// docs/templates.md describes the format.
Element TemplateFromTiledMap(const Element& map);

}  // namespace engine
