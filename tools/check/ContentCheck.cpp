/*
 * Gathers content faults in two passes: first it loads the files of each asset folder one by one,
 * then it starts the game for a frame and runs the enlisted checks on the tables it holds. Report
 * turns each LoadError into an entry and goes on, so one run shows many faults. Constructing a
 * Check is what enlists a function.
 */
#include "check/ContentCheck.h"

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Rig.h"
#include "engine/assets/LoadError.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Blueprint.h"
#include "engine/scene/Object.h"

namespace check {
namespace {

using namespace engine;

// The list is made on the first call. Check constants in other source files are constructed before
// main in no fixed order, and a plain global might not exist yet when the first of them arrives.
std::vector<void (*)(Report&)>& Checks() {
    static std::vector<void (*)(Report&)> checks;
    return checks;
}

void LoadEveryFile(Report& report) {
    Assets& assets = Assets::Instance();
    const auto loadEach = [&](const char* folder, const char* ending, auto load) {
        for (const std::string& name : assets.List(folder, ending)) report.Try([&] { load(name); });
    };
    const auto build = [&](const std::string& name) {
        // A fragment is left unbuilt here; the mark is read from the raw XML before any Blueprint
        // is asked for.
        const bool isFragment = Element::Read("templates/" + name + ".xml").Find("fragment");
        if (!isFragment) assets.Get<Blueprint>(name).Build();
    };
    loadEach("art", ".svg", [](const std::string& name) { return Sprite{name}; });
    loadEach("sound", ".ogg", [](const std::string& name) { return AudioClip{name}; });
    loadEach("clips", ".xml", [](const std::string& name) { return AnimationClip{name}; });
    loadEach("skeletons", ".xml", [&](const std::string& name) { assets.Get<Rig>(name); });
    loadEach("templates", ".xml", build);
}

}  // namespace

void Report::Add(const std::string& file, const std::string& problem) { Add(file + ": " + problem); }

bool Report::Expect(bool isWell, const std::string& file, const std::string& problem) {
    if (!isWell) Add(file, problem);
    return isWell;
}

bool Report::Try(const std::function<void()>& load) {
    try {
        load();
        return true;
    } catch (const LoadError& error) {
        Add(error.what());
        return false;
    }
}

// A broken file is met again by everything that includes it.
void Report::Add(std::string fault) {
    if (std::ranges::count(faults, fault) == 0) faults.push_back(std::move(fault));
}

Check::Check(void (*run)(Report&)) { Checks().push_back(run); }

std::vector<std::string> FindFaults(AssetFolders folders) {
    // Declared before the game, so it is destroyed after it and the folder outlasts its user.
    const drive::ScratchFolder data;
    drive::Driver game({.dataDir = data.path, .seed = 1, .logLevel = platform::Log::Level::Off}, std::move(folders));
    Report report;
    LoadEveryFile(report);
    // The checks rely on a started game and are skipped if the first frame ends in a LoadError.
    // Other exceptions, such as a Failure, are not caught by Try and leave this function.
    if (report.Try([&] { game.Frames(1); })) {
        for (const auto run : Checks()) report.Try([&] { run(report); });
    }
    return report.Faults();
}

}  // namespace check
