/*
 * Looks for gaps in the loaded tables, such as a character without a price or a level that pays
 * nothing. Each function reads rows through Tables() and gives Report::Expect a condition, the
 * file to name and the problem; a failed condition is noted and the function carries on. The Check
 * constants at the end enlist the functions at program start, and FindFaults runs them after the
 * game's first frame.
 */
#include "check/ContentCheck.h"
#include "core/app/DataContains.h"
#include "core/data/DataManager.h"
#include "core/tables/IconItemData.h"
#include "home/characters/CoinUnlockPlayerDatabase.h"
#include "home/characters/DataPlayer.h"
#include "rewards/grant/StageRewardDatabase.h"

namespace check {
namespace {

using namespace game;

void CheckCharacters(Report& report) {
    const std::string file = "tables/Characters.json";
    const DataPlayer& roster = *Tables().dataPlayer;
    report.Expect(roster.GetPlayerById(0), file, "the standard character, 0, is missing");
    report.Expect(roster.GetPlayerStarterPack() && roster.GetPlayerStarterPack()->ID == 6, file,
                  "the starter pack's character must be 6");
    for (const DataPlayerModle& character : roster.datas) {
        // Compares addresses: a lookup gives back one entry for an id, so of two characters that
        // share an id at least one is not the entry found. The loop must bind a reference, as a
        // copy would have another address.
        report.Expect(roster.GetPlayerById(character.ID) == &character, file, character.name + " shares its id");
        report.Expect(character.speedMove > 0 && character.Hp > 0, file, character.name + " cannot move or live");
        report.Expect(character.menuModel && character.menuModel.Exists(), file, character.name + " has no menu model");
    }
}

void CheckPrices(Report& report) {
    const std::string file = "tables/CharacterPrices.json";
    const CoinUnlockPlayerDatabase& prices = *Tables().coinUnlockPlayerDatabase;
    const DataPlayer& roster = *Tables().dataPlayer;
    // Compares counts alone: four prices for five characters is a fault, six for five is not.
    report.Expect(prices.datas.size() >= roster.lsPlayerCanUnlock().size(), file, "a character has no price in coins");
    report.Expect(prices.datasKnifeGreen.size() >= roster.lsPlayerKnifeGreenCanUnlock().size(), file,
                  "a character has no price in green knives");
}

void CheckIcons(Report& report) {
    // Stops at the first value without a name, so the items must count up from 0 without a gap for
    // all of them to be reached.
    for (int value = 0; !EnumName(TypeItem{value}).empty(); ++value) {
        report.Expect(static_cast<bool>(Tables().iconItemData->GetIcon(TypeItem{value})), "tables/Icons.json",
                      fmt::format("{} has no icon", EnumName(TypeItem{value})));
    }
}

void CheckStageRewards(Report& report) {
    for (int level = 1; level <= DataManager::MaxLevel; ++level) {
        const auto row = Tables().stageRewardDatabase->GetStageReward(level);
        report.Expect(row && row->coinReward > 0, "tables/StageRewards.json",
                      fmt::format("level {} pays nothing", level));
    }
}

const Check kCharacters{CheckCharacters};
const Check kPrices{CheckPrices};
const Check kIcons{CheckIcons};
const Check kStageRewards{CheckStageRewards};

}  // namespace
}  // namespace check
