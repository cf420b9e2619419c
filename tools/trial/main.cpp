// velkrane2-trial FOLDER LEVEL [SEEDS] prints how both bots fare on one map, as a row of tools/win-rates.

#include <cstdlib>

#include <fmt/core.h>

#include "drive/bot/Trial.h"

// Plays the same seeds, from 1 up, with both tempers, so that the two halves of the row can be
// compared.
int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        fmt::print(stderr, "usage: velkrane2-trial Levels|LevelsOld|RescueLevels LEVEL [SEEDS]\n");
        return EXIT_FAILURE;
    }
    // Text that is not a number gives 0, which is raised to 1, so the divisions below never divide
    // by 0.
    const int seeds = argc == 4 ? std::max(1, std::atoi(argv[3])) : 5;
    try {
        std::string row = fmt::format("{:<12} {:>3}", argv[1], argv[2]);
        for (const drive::Temper temper : {drive::Temper::Careful, drive::Temper::Reckless}) {
            int wins = 0;
            double seconds = 0;
            double health = 0;
            for (int seed = 1; seed <= seeds; ++seed) {
                const drive::Outcome outcome = drive::RunTrial(argv[1], std::atoi(argv[2]), temper, seed);
                wins += outcome.isWon;
                // Adding each share gives the mean directly, over won and lost games alike.
                seconds += outcome.seconds / seeds;
                health += outcome.health / seeds;
            }
            row += fmt::format("    {} / {} {:>5.0f} s {:>4.0f} hp", wins, seeds, seconds, health);
        }
        // Printed only when all trials are done, so a failure leaves no half row on standard
        // output.
        fmt::print("{}\n", row);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "velkrane2-trial: {} {}: {}\n", argv[1], argv[2], error.what());
        return EXIT_FAILURE;
    }
}
