/*
 * Parses the command line, builds the platform host and the engine on it, queues the first scene
 * and runs the window loop until it returns. Without settings the run ends early as a success. The
 * engine is declared after the host it uses, so it is destroyed first.
 */
#include <cstdlib>

#include "app/Launch.h"
#include "core/app/Config.h"
#include "engine/Engine.h"
#include "engine/WindowLoop.h"
#include "platform/Platform.h"
#include "platform/StartupError.h"
#include "platform/graphics/Renderer.h"

int main(int argc, char** argv) {
    try {
        const std::optional<platform::Settings> settings = platform::ParseSettings(argc, argv);
        if (!settings) return EXIT_SUCCESS;
        if (!settings->fullscreen) platform::SuitSoftwareRendererTo({settings->width, settings->height});

        platform::Platform host(*settings);
        engine::Engine engine(host, engine::AssetFolders::BesideProgram());
        game::Launch();
        engine::RunInWindow(engine, std::string{game::Config::settingProductName});
        return EXIT_SUCCESS;
    } catch (const platform::StartupError& error) {
        fmt::print(stderr, "velkrane2: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
