#pragma once

#include <string>

#include "drive/Simulation.h"
#include "engine/scene/Object.h"
#include "support/TempFolder.h"

/// The game's assets with the tests' own in front of them.
engine::AssetFolders TestAssetFolders();

/// A base of its own, so that the folder is there before the simulation and goes after it.
struct WithTempFolder {
    TempFolder folder;
};

/// An engine with an empty scene. What a test writes below "assets/" in `folder` is found before any other asset.
class TestEngine : public WithTempFolder, public drive::Simulation {
public:
    explicit TestEngine(int width = 540, int height = 960);

    /// Adds one object to the scene, written as it would be inside a template.
    engine::Object& Create(const std::string& xml);

    /// Adds an object that has only this component.
    template <class T>
    T& Create() {
        return Create("<object/>").Add<T>();
    }
};
