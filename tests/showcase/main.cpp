/*
 * Shows the Showcase scene in a window, with its data in a temporary folder that outlives platform
 * and engine.
 */
#include "engine/WindowLoop.h"
#include "engine/scene/Scene.h"
#include "platform/Platform.h"
#include "support/TestEngine.h"

int main() {
    const TempFolder data;
    platform::Platform host({.dataDir = data.Path()});
    engine::Engine engine(host, TestAssetFolders());
    engine::Scene::Instance().Load("Showcase");
    engine::RunInWindow(engine, "Showcase");
}
