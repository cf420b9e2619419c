/*
 * Checks that the table of boosts, the boxes that show them and the shop's offers agree, and
 * reports each mismatch under the file it concerns. CheckBoosts creates both templates inside
 * Report::Try, and passes the boxes to CheckBox and the offers to CheckOffer.
 */
#include "check/ContentCheck.h"
#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/text/Localization.h"
#include "home/boosts/BoostsBox.h"
#include "home/boosts/BoostsData.h"
#include "home/boosts/ItemSHopBoosts.h"
#include "home/packs/IapController.h"

namespace check {
namespace {

using namespace game;

void CheckBox(Report& report, const BoostsBox& box) {
    const std::string file = "templates/Gameplay/Boosts.xml";
    const std::vector<BoostsItem>& boosts = box.GetBoostsData().lsItem;
    const auto slots = static_cast<std::ptrdiff_t>(box.GetObject().Find("itemBoosts")->ChildCount());
    // The numbers must be equal, so a slot too many is a fault just as one too few is.
    report.Expect(std::ranges::count_if(boosts, &BoostsItem::isActiveNow) == slots, file,
                  box.GetObject().name + " needs one slot for each active boost");
    for (const BoostsItem& boost : boosts) {
        report.Expect(Localization::Exists(boost.name), "texts/Localization.csv", boost.name + " is missing");
    }
}

void CheckOffer(Report& report, const ItemSHopBoosts& offer) {
    // An offer paid for by watching a video needs no pack.
    if (offer.typeBuy == ItemSHopBoosts::TypeBuyBoost::VideoAds) return;
    for (const BoostsItem& boost : Tables().boostData->lsItem) {
        const IAPPack* pack = IapController::Instance()->inappDatabase->GetPackAll(offer.GetTypePack(boost.type));
        // A boost that is not active passes without a pack. For an active one the pack must exist,
        // which is tested before it is used, and must hold at least one of that boost.
        report.Expect(!boost.isActiveNow || (pack && pack->GetAmount(boost.type) > 0), "tables/Packs.json",
                      fmt::format("no pack sells {} as {}", EnumName(boost.type), EnumName(offer.typeBuy)));
    }
}

void CheckBoosts(Report& report) {
    report.Try([&] {
        for (const auto& box : Template{"Gameplay/Boosts"}.Create()->GetAllInChildren<BoostsBox>())
            CheckBox(report, *box);
        const Ref<Object> shop = Template{PathTemplates::SHOP_BOOSTS_BOX}.Create();
        for (const auto& offer : shop->GetAllInChildren<ItemSHopBoosts>()) CheckOffer(report, *offer);
    });
}

const Check kBoosts{CheckBoosts};

}  // namespace
}  // namespace check
