/*
 * Sets up the order in which assets are looked up and builds objects from inline XML. For a
 * TestEngine the folder's "assets" come first, then the tests' own, then the game's.
 */
#include "support/TestEngine.h"

#include "engine/scene/Blueprint.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

AssetFolders WithFirst(AssetFolders folders, const std::string& source) {
    folders.sources.insert(folders.sources.begin(), source);
    return folders;
}

}  // namespace

AssetFolders TestAssetFolders() {
    const AssetFolders games = AssetFolders::BesideProgram();
    return WithFirst(games, games.bitmaps + "/../test-assets");
}

// `folder` can be used here because it belongs to the base that is built before Simulation.
TestEngine::TestEngine(int width, int height)
    : Simulation({.dataDir = folder.PathOf("data"), .width = width, .height = height, .seed = 1},
                 WithFirst(TestAssetFolders(), folder.PathOf("assets"))) {}

// Goes through the same parsing and expansion as a template, so the XML may use what a template
// may.
Object& TestEngine::Create(const std::string& xml) {
    const Blueprint blueprint = Blueprint::Expand(Element::Parse("<template>" + xml + "</template>", "inline"));
    return Scene::Instance().Root().AddChild(blueprint.Build());
}
