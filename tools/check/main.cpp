/*
 * Prints the content faults to stdout, one a line, and exits with failure if there are any, while
 * an error that stops the check itself goes to stderr.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "check/ContentCheck.h"

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        fmt::print(stderr, "usage: velkrane2-check [ASSETS]\n");
        return EXIT_FAILURE;
    }
    engine::AssetFolders folders = engine::AssetFolders::BesideProgram();
    // The argument replaces the whole list of sources; the other settings of the folders stay.
    if (argc == 2) folders.sources = {argv[1]};

    try {
        const std::vector<std::string> faults = check::FindFaults(folders);
        for (const std::string& fault : faults) fmt::print("{}\n", fault);
        return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "velkrane2-check: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
