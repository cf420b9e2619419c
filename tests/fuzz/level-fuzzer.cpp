// A level as Tiled writes it, turned into a template and built, as the game loads a map.
#include "FuzzHost.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Object.h"
#include "engine/tiles/TiledMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHost();
    try {
        const engine::Element map = engine::Element::Parse(std::string{TextOf(data, size)}, "levels/Levels/Fuzz.tmx");
        engine::Blueprint::Expand(engine::TemplateFromTiledMap(map)).Build();
    } catch (const engine::LoadError&) {
    }
    return 0;
}
