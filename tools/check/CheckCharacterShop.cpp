/*
 * Holds the character shop's template against the character table in both directions: a character
 * needs a card that fits its way of being obtained, and a card needs a character behind it. The
 * shop is created once, passed through both loops and then removed.
 */
#include "check/ContentCheck.h"
#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "engine/scene/Scene.h"
#include "home/characters/UpgradeItemLuckySpin.h"
#include "home/characters/UpgradePlayerBox.h"
#include "home/characters/UpgradePlayerItemAds.h"
#include "home/characters/UpgradePlayerItemPack.h"

namespace check {
namespace {

using namespace game;

bool Suits(const Object& card, TypeShopPlayer route) {
    // Each of the three components must be present exactly when the route is its own. For ADs the
    // card has UpgradePlayerItemAds and neither of the others; for a route outside these three it
    // has none of them.
    return static_cast<bool>(card.Get<UpgradePlayerItemAds>()) == (route == TypeShopPlayer::ADs) &&
           static_cast<bool>(card.Get<UpgradePlayerItemPack>()) == (route == TypeShopPlayer::StarterPack) &&
           static_cast<bool>(card.Get<UpgradeItemLuckySpin>()) == (route == TypeShopPlayer::LuckySpin);
}

void CheckCards(const UpgradePlayerBox& shop, Report& report) {
    const std::string file = "templates/UI/UpgradePlayerBox.xml";
    for (const DataPlayerModle& character : Tables().dataPlayer->datas) {
        const auto card = shop.CardOf(character.ID);
        report.Expect(card && Suits(card->GetObject(), character.typeShopPlayer), file,
                      character.name + " has no card of the right kind");
    }
    // The loop above starts from the characters, so it cannot notice a card whose ID belongs to
    // nobody.
    for (const auto& card : shop.GetObject().GetAllInChildren<UpgradePlayerItem>()) {
        report.Expect(card->PlayerPack() != nullptr, file, fmt::format("card {} has no character", card->ID));
    }
}

void CheckCharacterShop(Report& report) {
    report.Try([&] {
        const auto shop = Template{PathTemplates::UPGRADE_PLAYER_BOX}.Create<UpgradePlayerBox>();
        CheckCards(*shop, report);
        shop->GetObject().Remove();
    });
}

const Check kCharacterShop{CheckCharacterShop};

}  // namespace
}  // namespace check
