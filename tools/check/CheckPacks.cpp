/*
 * Checks the catalogue of packs and the shop that offers them. Packs for money and packs for other
 * payment pass through the same CheckPack, which differs in what it asks of the price. After that,
 * four types that must be on offer are looked up, and the shop's template is searched for cells
 * whose type the catalogue lacks.
 */
#include "check/ContentCheck.h"
#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/tables/IconItemData.h"
#include "home/packs/IapController.h"
#include "home/shop/IAPItem.h"

namespace check {
namespace {

using namespace game;

void CheckPack(Report& report, const IAPPack& pack, bool isForMoney) {
    const auto expect = [&](bool isWell, std::string_view problem) {
        report.Expect(isWell, "tables/Packs.json", fmt::format("{} {}", EnumName(pack.type), problem));
    };
    const IAPDatabase& catalogue = *IapController::Instance()->inappDatabase;
    const auto isPositive = [](const auto& entry) { return entry.amount > 0; };
    // Compares addresses, not contents: when two rows share a type, the lookup returns one of them
    // and the other fails. The pack must therefore be the row inside the catalogue, passed by
    // reference; a copy would never match.
    expect(catalogue.GetPackAll(pack.type) == &pack, "is listed twice");
    expect(!pack.itemsResult.empty() && std::ranges::all_of(pack.itemsResult, isPositive), "grants nothing");
    expect(static_cast<bool>(Tables().iconItemData->GetIconPack(pack.type)), "has no icon");
    if (isForMoney) {
        expect(!pack.defaultPrice.empty(), "shows no price");
        expect(FindRow(catalogue.lstPacksInapp, &IAPPack::shortID, pack.shortID) == &pack, "shares its product id");
    } else if (pack.typeBuy == TypeBuy::Diamod || pack.typeBuy == TypeBuy::Coin) {
        expect(pack.price > 0, "has no price");
    }
}

void CheckPacks(Report& report) {
    const IAPDatabase& catalogue = *IapController::Instance()->inappDatabase;
    for (const IAPPack& pack : catalogue.lstPacksInapp) CheckPack(report, pack, true);
    for (const IAPPack& pack : catalogue.lstPacksNotInapp) CheckPack(report, pack, false);
    for (const TypePackIAP offered :
         {TypePackIAP::STARTER_PACK, TypePackIAP::STARTER_PACK_ORIGIN, TypePackIAP::PREMIUM, TypePackIAP::ROMOVE_ADS}) {
        report.Expect(catalogue.GetPack(offered), "tables/Packs.json", fmt::format("lacks {}", EnumName(offered)));
    }

    report.Try([&] {
        for (const auto& cell : Template{PathTemplates::SHOP_BOX}.Create()->GetAllInChildren<IAPItem>()) {
            report.Expect(catalogue.GetPackAll(cell->typePack), "templates/UI/ShopBox.xml",
                          fmt::format("{} is not in the catalogue", EnumName(cell->typePack)));
        }
    });
}

const Check kPacks{CheckPacks};

}  // namespace
}  // namespace check
