#pragma once

#include "core/app/DataContains.h"
#include "core/data/DataManager.h"
#include "core/tables/IconItemData.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/boosts/BoostsData.h"
#include "rewards/chests/ItemChestReward.h"
#include "support/TestGame.h"

namespace daily {

using namespace game;

using Wallet = std::map<TypeItem, int>;

inline Wallet Balances() {
    Wallet wallet{{TypeItem::Coin, DataManager::Coin()},
                  {TypeItem::Gem, DataManager::Gem()},
                  {TypeItem::Energy, DataManager::Energy()}};
    for (const BoostsItem& boost : Tables().boostData->lsItem) wallet[boost.type] = boost.Num();
    return wallet;
}

inline Wallet Plus(Wallet wallet, const Wallet& gain, int times = 1) {
    for (const auto& [item, amount] : gain) wallet[item] += amount * times;
    return wallet;
}

/// What a player reads off a card: its icons, and its numbers in the same order.
inline Wallet ShownOn(const Component& card) {
    std::vector<int> amounts;
    for (const Ref<Text>& label : card.GetObject().GetAllInChildren<Text>()) {
        if (std::isdigit(label->text[0])) amounts.push_back(std::stoi(label->text));
    }
    Wallet shown;
    for (const Ref<Image>& image : card.GetObject().GetAllInChildren<Image>()) {
        for (const auto& [item, icon] : Tables().iconItemData->icons) {
            if (image->sprite && image->sprite->name == icon->name) shown[item] = amounts.at(shown.size());
        }
    }
    return shown;
}

/// A game that has arrived home, where nothing but the daily rewards has anything to say.
class DailyGame : public TestGame, public Referable {
public:
    explicit DailyGame(GameSetup setup) : TestGame(WithoutOffers(std::move(setup))) { Until("MainHome"); }

    /// Waits for the widget in that field, hammers it, and then presses the back key too.
    void Hammer(const std::string& name) {
        ASSERT_TRUE(RunUntil([&] { return std::ranges::count(Buttons(), name) > 0; }, 10)) << name;
        Wait(0.4);
        TestGame::Hammer(name);
        if (Ad() == "none") Back();
    }

    /// Claims the chest that is opening, and gives what its cards said.
    Wallet ClaimChest(bool isDoubled = false) {
        Until("OpenChestController");
        if (isDoubled) {
            Tap("btnX2");
            FinishAd();
            Wait(1);
        }
        Wallet shown;
        for (const auto& card : Scene::Instance().FindAll<ItemChestReward>()) shown = Plus(shown, ShownOn(*card));
        Hammer("btnClaim");
        Wait(0.6);
        return shown;
    }

private:
    static GameSetup WithoutOffers(GameSetup setup) {
        setup.save.insert(kAtHome.begin(), kAtHome.end());
        setup.save.insert({{"REMOVE_ADS", 1}, {"rated_5_star", 1}});
        setup.remote.insert({{"level_start_show_daily_login", "4"}, {"on_off_load_ads_in_start_loading", "true"}});
        return setup;
    }
};

}  // namespace daily
