/*
 * Loads the hostage rewards and the knife trades from table rows, but builds the trade on offer
 * from two remote values, not from those rows.
 */
#include "gameplay/hostages/DataHostage.h"

#include "services/remote/Remote.h"

namespace game {

void DataHostage::Read(Table& table) {
    table.Rows("datas", datas);
    table.Rows("dataClaimGreenKnife", dataClaimGreenKnife);
}

DataClaimGreenKnifeHostage DataHostage::GetDataCurrentClaim() {
    constexpr RemoteDivisor<int> kHostages{"num_require_hostage_reward", 20};
    constexpr Remote<int> kGreenKnives{"num_green_knife_result", 2};
    return {kHostages(), kGreenKnives()};
}

}  // namespace game
