/*
 * Runs the script from standard input against one driver and turns failures into the exit code.
 */
#include <cstdlib>
#include <iostream>

#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/base/Fault.h"

int main(int argc, char** argv) {
    try {
        const auto settings = platform::ParseSettings(argc, argv, platform::Program::Driver);
        if (!settings) return EXIT_SUCCESS;

        // Lives inside the `try` block, so it is destroyed before the faults are counted below,
        // and those raised while quitting count too.
        drive::Driver driver(*settings, engine::AssetFolders::BesideProgram());
        drive::RunScript(driver, std::cin, std::cout);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "velkrane2-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
    // Quitting runs the game's code too.
    return engine::FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
