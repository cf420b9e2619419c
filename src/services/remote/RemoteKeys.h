#pragma once

#include "services/remote/Remote.h"

namespace game {

// The remote settings that several features read. One that a single feature reads stands in that feature's source.

constexpr Remote<int> kDefaultCoin{"default_coin", 100};
constexpr Remote<int> kDefaultGem{"default_gem", 5};
/// Also the maximum.
constexpr Remote<int> kDefaultEnergy{"default_energy", 200};
constexpr Remote<int> kVideoOffersPerDay{"amount_show_popup_ads_in_day", 5};

/// Up to this level one level leads straight into the next.
constexpr Remote<int> kLevelPlayImmediately{"level_play_immediately", 3};

}  // namespace game
