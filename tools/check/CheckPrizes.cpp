/*
 * Checks that the prize box and the gifts pay out something. The box has to start with a
 * character, and otherwise holds characters or positive amounts of currency.
 */
#include "check/ContentCheck.h"
#include "core/app/DataContains.h"
#include "rewards/accumulate/RewardAccumulateData.h"
#include "rewards/prize_box/PrizeBoxDataBase.h"

namespace check {
namespace {

using namespace game;

void CheckPrizeBox(Report& report) {
    const std::string file = "tables/PrizeBox.json";
    const PrizeBoxDataBase& table = *Tables().prizeBoxDatabase;
    report.Expect(table.PickRandomAReward(0).itemName == TypeItem::Character, file, "the first box needs a character");
    // A character may have to be replaced by currency, so a table of characters alone is not
    // enough.
    report.Expect(std::ranges::any_of(table.listReward, &PrizeBoxReward::IsCurrency), file,
                  "there is no currency to give in place of a character");
    for (const PrizeBoxReward& row : table.listReward) {
        report.Expect(row.itemName == TypeItem::Character || (row.IsCurrency() && row.value > 0), file,
                      fmt::format("a row of {} grants nothing", EnumName(row.itemName)));
    }
}

void CheckGifts(Report& report) {
    for (const RewardDatabase::Reward& row : Tables().rewardAccumulateData->rewards) {
        // Like the enum comparison in the other reward checks, this depends on the basic items
        // standing first in TypeItem, up to Energy.
        report.Expect(row.item <= TypeItem::Energy && row.amount > 0, "tables/Gifts.json",
                      fmt::format("a gift of {} is nothing that a video could double", EnumName(row.item)));
    }
}

const Check kPrizeBox{CheckPrizeBox};
const Check kGifts{CheckGifts};

}  // namespace
}  // namespace check
