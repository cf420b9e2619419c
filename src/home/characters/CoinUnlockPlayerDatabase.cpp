/*
 * Works out what the next character of a route costs from how many the player already owns. Both
 * public getters share NextPrice and differ in the route, the remote list and the fallback from
 * the table.
 */
#include "home/characters/CoinUnlockPlayerDatabase.h"

#include "core/app/DataContains.h"
#include "home/characters/DataPlayer.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr RemoteList kCoinPrices{"data_coin_unlock_player",
                                 "900.2700.3500.4500.5000.5500.6500.7500.8500.10000.12000.13500"};
// The position is the number owned: with two knife characters owned, the third costs 150.
constexpr RemoteList kKnifePrices{"data_knife_green_unlock_player", "30.90.150.250.500"};

// A remote list that ends too early falls through to the table, whose last price then repeats for
// every further character. The table's list must not be empty, or the size minus one would wrap
// around; Read checks that.
std::optional<int> NextPrice(TypeShopPlayer route, const RemoteList& remote, const std::vector<int>& authored) {
    const DataPlayer& characters = *Tables().dataPlayer;
    if (characters.Locked(route).empty()) return std::nullopt;

    const std::size_t owned = characters.Owned(route).size();
    const std::optional<std::vector<int>> prices = remote();
    if (prices && owned < prices->size()) return (*prices)[owned];
    return authored[std::min(owned, authored.size() - 1)];
}

}  // namespace

void CoinUnlockPlayerDatabase::Read(Table& table) {
    table.Rows("datas", datas);
    table.Read("datasKnifeGreen", datasKnifeGreen);
    if (datas.empty() || datasKnifeGreen.empty()) table.Fail("both lists of prices need entries");
}

std::optional<int> CoinUnlockPlayerDatabase::GetCoinUnlockCurrent() const {
    std::vector<int> authored;
    std::ranges::transform(datas, std::back_inserter(authored), &CoinUnlockData::coin);
    return NextPrice(TypeShopPlayer::Coin, kCoinPrices, authored);
}

std::optional<int> CoinUnlockPlayerDatabase::GetKnifeUnlockPlayer() const {
    return NextPrice(TypeShopPlayer::KnifeGreen, kKnifePrices, datasKnifeGreen);
}

}  // namespace game
