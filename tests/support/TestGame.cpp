/*
 * Prepares a data folder, starts the game on it and offers tests ways to act on the game and look
 * at what it wrote. Saves, remote values and assets are planted while the arguments for Driver are
 * worked out, so they are in place before the game starts. The folder is the setup's if it has
 * one, which lets several runs share their data, and otherwise the game's own.
 */
#include "support/TestGame.h"

#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "core/text/FormatText.h"
#include "platform/Platform.h"
#include "support/RunSql.h"

namespace {

std::string SqlValue(int value) { return std::to_string(value); }
// The exponent makes SQLite store a REAL even for a whole number: 2.0 is written as 2.000000e+00,
// not as 2.
std::string SqlValue(double value) { return fmt::format("{:e}", value); }
// A quote inside the text is doubled, so it's becomes 'it''s'.
std::string SqlValue(const std::string& value) { return "'" + game::Replaced(value, "'", "''") + "'"; }

// One transaction holds all the values. REPLACE overwrites keys that an earlier run left in a
// shared folder.
void Plant(const Save& save, const TempFolder& data) {
    std::string sql = "BEGIN;";
    for (const auto& [key, value] : save) {
        sql += fmt::format("REPLACE INTO prefs VALUES({}, {});", SqlValue(key),
                           std::visit([](const auto& held) { return SqlValue(held); }, value));
    }
    RunSql(data.PathOf("save.db"), sql + "COMMIT;");
}

platform::Settings Prepare(const GameSetup& setup, const TempFolder& data) {
    if (!setup.save.empty()) Plant(setup.save, data);
    if (!setup.remote.empty()) {
        data.Write("remote.json", nlohmann::json(setup.remote).dump());
        // The cache makes the values count from start-up on; remote.json alone would only supply
        // them to this run's fetch.
        data.Write("remote-cache.json",
                   nlohmann::json{{"source", ""}, {"time_us", 0}, {"values", setup.remote}}.dump());
    }
    for (const auto& [path, content] : setup.assets) data.Write("assets/" + path, content);

    platform::Settings settings = setup.settings;
    settings.dataDir = data.Path();
    // A fixed seed makes runs repeatable unless the setup brings its own.
    if (!settings.seed) settings.seed = 1;
    return settings;
}

// Puts the data folder's assets first, so a file planted by the setup hides the one of the same
// name behind it.
engine::AssetFolders FoldersWith(const TempFolder& data) {
    engine::AssetFolders folders = TestAssetFolders();
    folders.sources.insert(folders.sources.begin(), data.PathOf("assets"));
    return folders;
}

}  // namespace

TestGame::TestGame(const GameSetup& setup)
    : Driver(Prepare(setup, setup.folder ? *setup.folder : folder), FoldersWith(setup.folder ? *setup.folder : folder)),
      data(setup.folder ? *setup.folder : folder) {}

void TestGame::CopySaveAsKilled(const TempFolder& into) const {
    // Without this, values still on their way to the file would be absent from the copy. The game
    // keeps running meanwhile.
    engine::Host().prefs.AwaitCommits();
    RunSql(data.PathOf("save.db"), fmt::format("VACUUM INTO {};", SqlValue(into.PathOf("save.db"))));
}

bool TestGame::Shows(const std::string& text) const { return std::ranges::count(Texts(), text) > 0; }

bool TestGame::PlayVideoOut(const std::string& button) {
    Tap(button);
    Wait(6);
    return Ad() == "rewarded";
}

void TestGame::Hammer(const std::string& name) {
    for (const Target& target : Targets()) {
        if (std::ranges::count(target.widget->GetObject().aliases, name) == 0) continue;
        // All three taps go to the point found at the start, even if the first one moves or closes
        // the widget.
        for (int tap = 0; tap < 3; ++tap) TapScreen(target.point);
        return;
    }
    ADD_FAILURE() << name << " cannot be hit";
}

// Gives the raw JSON lines in the order they were written, and none if the file does not exist
// yet. A line that is not JSON makes parse throw.
std::vector<std::string> TestGame::Events(const std::string& name) const {
    std::vector<std::string> events;
    std::istringstream lines(data.Read("analytics.jsonl"));
    for (std::string line; std::getline(lines, line);) {
        if (nlohmann::json::parse(line).value("event", "") == name) events.push_back(line);
    }
    return events;
}
