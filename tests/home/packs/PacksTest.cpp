/*
 * Buys packs and compares everything the player holds before and after, instead of checking single
 * balances. Held takes the snapshot, AfterBuying works out from a pack's own data what the
 * snapshot should become, and Customer notes the product ids that are announced. Later tests cover
 * refused purchases, sales, ad removal and the daily gift, and the last two follow the currency
 * shop's own cells and header.
 */
#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/time/Steadwick.h"
#include "home/boosts/BoostsData.h"
#include "home/packs/IapController.h"
#include "home/shop/InappBox.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/house/HouseBanner.h"
#include "support/BareGame.h"
#include "support/LogCapture.h"

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Holdings = std::map<TypeItem, int>;

// Amounts are keyed by item type, except that the character entry holds the id of the current
// character and not a count.
Holdings Held() {
    Holdings held{{TypeItem::Coin, DataManager::Coin()},
                  {TypeItem::Gem, DataManager::Gem()},
                  {TypeItem::Energy, DataManager::Energy()},
                  {TypeItem::RemoveADS, DataManager::RemoveAds()},
                  {TypeItem::CharacterStaterPack, DataManager::CurrentIDPlayer()}};
    for (const BoostsItem& boost : GameController::Instance()->boostsData->lsItem) held[boost.type] = boost.Num();
    return held;
}

// Has to be called before the purchase, since it starts from the present holdings. Packs paid by
// video or real money take nothing away here.
Holdings AfterBuying(const IAPPack& pack) {
    Holdings held = Held();
    if (pack.typeBuy == TypeBuy::Diamod) held[TypeItem::Gem] -= pack.price;
    if (pack.typeBuy == TypeBuy::Coin) held[TypeItem::Coin] -= pack.price;
    for (const auto& entry : pack.itemsResult) {
        // For a character the amount is its id, so the old id is cleared first: current 3 and
        // amount 5 must give 5, not 8.
        if (entry.item == TypeItem::CharacterStaterPack) held[entry.item] = 0;
        // Items that Held does not track are passed over, so they are not checked.
        if (held.contains(entry.item)) held[entry.item] += entry.amount;
    }
    return held;
}

/// A game that notes the announcements of grants.
struct Customer : BareGame {
    explicit Customer(const GameSetup& setup = {}) : BareGame(setup) {
        for (const EventID id : {EventID::BUY_PRODUCT_SUCCESS_FIRST, EventID::BUY_PRODUCT_SUCCESS}) {
            RegisterListener(id, {this, [this](const EventParam& id) { heard.push_back(std::get<std::string>(id)); }});
        }
    }

    static IapController& Iap() { return *IapController::Instance(); }

    // Ids in order of arrival. Both events add to the same list, so one purchase leaves its id
    // twice.
    std::vector<std::string> heard;
};

}  // namespace

TEST(Packs, EachCostsItsPriceAndGrantsWhatItLists) {
    // The balances carry over from pack to pack, so they must last for everything in the catalogue
    // that costs coins or gems.
    Customer game{{.save = {{"COIN", 5000}, {"GEM", 5000}}}};
    const IAPDatabase& catalogue = *game.Iap().inappDatabase;
    for (const auto* list : {&catalogue.lstPacksInapp, &catalogue.lstPacksNotInapp}) {
        for (const IAPPack& pack : *list) {
            SCOPED_TRACE(EnumName(pack.type));
            const Holdings expected = AfterBuying(pack);
            // A pack outside the store has no product id to announce and goes by the name of its
            // type.
            const std::string id = pack.IsNotInappPack() ? std::string{EnumName(pack.type)} : pack.ProductID();

            pack.IsNotInappPack() ? game.Iap().BuyProductNotInapp(pack.type) : game.Iap().BuyProduct(pack.type);
            if (pack.typeBuy == TypeBuy::Video) {
                // Starting the video must not grant or announce anything yet; that waits for the
                // ad to finish.
                EXPECT_THAT(game.heard, IsEmpty());
                game.FinishAd();
                game.Wait(3);
            } else {
                game.Until("RewardIAPBox");
                game.Tap("claimBtn");
            }
            EXPECT_EQ(Held(), expected);
            // Empties the list while reading it, so the next pack is judged by its own
            // announcements alone.
            EXPECT_THAT(std::exchange(game.heard, {}), ElementsAre(id, id));
        }
    }
}

TEST(Packs, WithoutPaymentNothingChangesAndNothingIsAnnounced) {
    Customer game{{.save = {{"COIN", 299}, {"GEM", 3}}}};
    const Holdings before = Held();

    // The ad is skipped, so the coins it would have paid must not arrive.
    game.Iap().BuyProductNotInapp(TypePackIAP::COIN_1);
    game.SkipAd();
    // 299 coins are too few for this pack, and the refusal leads to the currency shop.
    game.Iap().BuyProductNotInapp(TypePackIAP::ENERGY_2);
    game.Until("InappBox");
    EXPECT_TRUE(game.Shows("15000"));

    game.Iap().BuyProductNotInapp(TypePackIAP::DRONE_GEMX2);
    game.Tap("yesBtn");
    EXPECT_TRUE(game.Shows("$0.99"));

    // Capture begins only here, so the three lines counted below belong to the next three calls
    // and not to the refusals above.
    const LogCapture log;
    game.Iap().BuyProduct(TypePackIAP::GEM_7);
    game.Iap().BuyProductNotInapp(TypePackIAP::STUN_GEMX2);
    GameController::Instance()->boostsData->Claim(TypeItem::Stun, 1, Reason::Ads);
    EXPECT_EQ(log.Lines().size(), 3u);

    // Compared only after all the refused attempts, so a grant or charge by any one of them would
    // show.
    EXPECT_EQ(Held(), before);
    EXPECT_THAT(game.heard, IsEmpty());
}

TEST(Packs, ASaleIsGrantedAndAnnouncedUnderItsOwnId) {
    // Replaces the whole pack table by one pack on sale, so the grant of 7 gems and the id can
    // come only from this entry. The announced id joins shortID, the sale marker and idSale.
    Customer game{{.save = {{"GEM", 0}}, .assets = {{"tables/Packs.json", R"({"lstPacksInapp": [
        {"type": "GEM_1", "typeBuy": "Inapp", "shortID": "gems", "isSale": true, "idSale": "half",
         "itemsResult": [{"item": "Gem", "amount": 7}]}]})"}}}};
    game.Iap().BuyProduct(TypePackIAP::GEM_1);
    EXPECT_EQ(DataManager::Gem(), 7);
    EXPECT_THAT(game.heard, testing::Each("com.brasmoor.velkrane2.gems.saleIAP.half"));
}

TEST(Packs, RemovingTheAdsTakesDownTheBannerOnScreen) {
    Customer game;
    AdmobAds::Instance()->ReloadAds();
    // Insists on a banner first, as its absence after the purchase would otherwise prove nothing.
    ASSERT_TRUE(game.RunUntil([] { return static_cast<bool>(Scene::Instance().Find<HouseBanner>()); }, 5));
    game.Iap().BuyProduct(TypePackIAP::ROMOVE_ADS);
    game.Until("RewardIAPBox");
    EXPECT_TRUE(game.Shows("No Ads"));
    EXPECT_FALSE(Scene::Instance().Find<HouseBanner>());
}

TEST(Packs, PremiumsDailyGiftGrantsAndShowsOnlyWhatComesByTheDay) {
    Customer game;
    Holdings expected = Held();
    expected[TypeItem::Gem] += 10;
    expected[TypeItem::Coin] += 300;
    expected[TypeItem::Energy] += 50;

    // Passing true claims only the daily part: 10 gems, 300 coins and 50 energy, without the
    // pack's 2000 coins.
    game.Iap().inappDatabase->GetPack(TypePackIAP::PREMIUM)->Claim(true);
    EXPECT_EQ(Held(), expected);
    game.Until("RewardIAPBox");
    EXPECT_FALSE(game.Shows("2000"));
    game.Tap("claimBtn");
    // Watches the whole 0.45 seconds and expects the wait to fail, because a wrong "+2000" might
    // be visible only briefly after the claim.
    EXPECT_FALSE(game.RunUntil([&] { return game.Shows("+2000"); }, 0.45));
    EXPECT_TRUE(game.Shows("+50"));
}

TEST(CurrencyShop, SellsWhatItsCellsAndItsVideoButtonShow) {
    Customer game{{.save = {{"COIN", 300}, {"GEM", 0}, {"ENERGY", 10}}}};
    InappBox::Setup(TypeItem::Gem)->Show();
    game.Until("InappBox");
    // The button's text is the promise, and the gems must then rise from 0 by exactly these 3.
    EXPECT_TRUE(game.Shows("+3"));
    game.Tap("watchVideoBtn");
    game.FinishAd();
    EXPECT_EQ(DataManager::Gem(), 3);

    game.Tap("energyTab");
    // Takes all 300 coins and adds 40 energy to the 10 already there.
    game.Tap("btBuy#2");
    EXPECT_EQ(DataManager::Coin(), 0);
    EXPECT_EQ(DataManager::Energy(), 50);

    game.Tap("claimBtn");
    DataManager::EnergySpawnLastTime.Set(Steadwick::Now() + std::chrono::seconds{45});
    // 45 - 4.5 leaves 40.5 seconds, which the label shows as 00:40.
    game.Wait(4.5);
    EXPECT_TRUE(game.Shows("Next energy in 00:40"));
}

TEST(CurrencyShop, ItsHeaderCountsFromWhatItShowedBeforeItWasClosed) {
    Customer game{{.save = {{"COIN", 4321}}}};
    InappBox::Setup(TypeItem::Coin)->Show();
    game.Until("InappBox");
    EXPECT_TRUE(game.Shows("4321"));
    game.Tap("closeBtn");
    game.Wait(1);

    // Added while the shop is closed, so its header last showed 4321.
    DataManager::AddCoin(1000, true);
    InappBox::Setup(TypeItem::Coin)->Show();
    // Just after opening the header is still counting up from 4321, so the new total may not be
    // visible yet. It must be there once the count has run.
    game.Wait(0.05);
    EXPECT_FALSE(game.Shows("5321"));
    game.Wait(1.2);
    EXPECT_TRUE(game.Shows("5321"));
}
