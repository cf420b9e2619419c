/*
 * Looks packs up in the catalogue and carries out their sale along two paths. BuyProduct passes a
 * product id to ProcessEventSuccess, while BuyProductNotInapp checks the balance or plays a video
 * and then calls Sell. Both paths post BUY_PRODUCT_SUCCESS_FIRST, claim the pack and then post
 * BUY_PRODUCT_SUCCESS, an order that the popups listening to these events rely on.
 */
#include "home/packs/IapController.h"

#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/popups/ConfirmBox.h"
#include "core/text/Localization.h"
#include "home/shop/InappBox.h"
#include "services/ads/AdmobAds.h"

namespace game {

REGISTER_COMPONENT(IapController);

namespace {

void ReportMissing(TypePackIAP typePack) { Log::Error("The catalogue has no pack {} to sell", EnumName(typePack)); }

/// Takes the price, which the player must have, and grants the pack.
void Sell(const IAPPack& pack) {
    // Here the events carry the name of the pack's type, not a product id. Product ids contain a
    // dot and such names cannot, so IsProduct does not match these sales.
    const std::string name{EnumName(pack.type)};
    PostEvent(EventID::BUY_PRODUCT_SUCCESS_FIRST, name);
    if (pack.typeBuy == TypeBuy::Diamod) DataManager::AddGem(-pack.price, true);
    if (pack.typeBuy == TypeBuy::Coin) DataManager::AddCoin(-pack.price, true);
    pack.Claim(false);
    PostEvent(EventID::BUY_PRODUCT_SUCCESS, name);
}

}  // namespace

void IapController::Bind(Fields& fields) { LinkTable(fields, "inappDatabase", inappDatabase); }

void IapController::BuyProduct(TypePackIAP typePack) {
    if (const IAPPack* pack = inappDatabase->GetPack(typePack)) {
        ProcessEventSuccess(pack->OfferedID());
    } else {
        ReportMissing(typePack);
    }
}

void IapController::BuyProductNotInapp(TypePackIAP typePack) {
    const IAPPack* pack = inappDatabase->GetPackNotInapp(typePack);
    if (!pack) {
        ReportMissing(typePack);
    } else if (pack->typeBuy == TypeBuy::Diamod && DataManager::Gem() < pack->price) {
        ReportShortOfGems();
    } else if (pack->typeBuy == TypeBuy::Coin && DataManager::Coin() < pack->price) {
        InappBox::Setup(TypeItem::Coin)->Show();
    } else if (pack->typeBuy == TypeBuy::Video) {
        // The sale waits for the video's callback. The callback holds a pointer into the
        // catalogue's list, so that list must not be reloaded or resized in the meantime.
        AdmobAds::Instance()->ShowVideoReward({this, [pack] { Sell(*pack); }}, {}, {}, ActionWatchVideo::BuyShop);
    } else {
        // Reached by packs whose gem or coin price is covered, and by those with another kind of
        // payment, for which Sell deducts nothing.
        Sell(*pack);
    }
}

void IapController::ProcessEventSuccess(const std::string& productId) {
    const auto matches = [&](const IAPPack& pack) { return pack.Matches(productId); };
    // Checked before anything is posted, so an unknown id leaves the listeners undisturbed.
    if (std::ranges::none_of(inappDatabase->lstPacksInapp, matches)) {
        Log::Error("The catalogue has no product {}", productId);
        return;
    }
    PostEvent(EventID::BUY_PRODUCT_SUCCESS_FIRST, productId);
    for (const IAPPack& pack : inappDatabase->lstPacksInapp) {
        // Every pack that answers to the id is claimed, not just the first. An id matches both as
        // the plain product id and, during a sale, as the sale id.
        if (matches(pack)) pack.Claim(false, actBuySuccess);
    }
    PostEvent(EventID::BUY_PRODUCT_SUCCESS, productId);
}

bool IapController::IsProduct(TypePackIAP typePack, const EventParam& id) const {
    const IAPPack* pack = inappDatabase->GetPack(typePack);
    // An event may carry something other than a string, in which case this is null and the answer
    // is false.
    const auto* productId = std::get_if<std::string>(&id);
    return pack && productId && pack->Matches(*productId);
}

std::string IapController::GetPrice(TypePackIAP typePack) const {
    const IAPPack* pack = inappDatabase->GetPack(typePack);
    // A missing pack shows a question mark, so callers can put the result straight into a label.
    return pack ? pack->defaultPrice : "?";
}

int IapController::GetPriceNotInapp(TypePackIAP typePack) const {
    const IAPPack* pack = inappDatabase->GetPackNotInapp(typePack);
    // A missing pack gives 0, which a caller cannot tell from a pack without a price.
    return pack ? pack->price : 0;
}

void IapController::ReportShortOfGems() {
    // Confirming the message opens the shop at gems; a shortage of coins goes to the shop without
    // asking.
    ConfirmBox::Setup()->AddMessageYesHasCloseBtn(Localization::Get("s_noti"), Localization::Get("s_not_enough_gem"),
                                                  {this, [] { InappBox::Setup(TypeItem::Gem)->Show(); }});
}

}  // namespace game
