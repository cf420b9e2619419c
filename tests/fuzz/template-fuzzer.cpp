// A template of the game's own language, expanded with its includes and styles and built.
#include "FuzzHost.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Object.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHost();
    try {
        const engine::Element document = engine::Element::Parse(std::string{TextOf(data, size)}, "templates/Fuzz.xml");
        engine::Blueprint::Expand(document).Build();
    } catch (const engine::LoadError&) {
    }
    return 0;
}
