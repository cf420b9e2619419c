#pragma once

#include "core/Singleton.h"
#include "core/events/EventDispatcher.h"
#include "home/packs/IAPDatabase.h"

namespace game {

/// Sells the packs. Each grant, and nothing else, is announced by BUY_PRODUCT_SUCCESS_FIRST before it and
/// BUY_PRODUCT_SUCCESS after it. Asking for a pack that the catalogue lacks is an error, and takes nothing.
class IapController : public Component, public Singleton<IapController> {
public:
    void Bind(Fields& fields) override;

    /// Grants a pack that is priced in money. No payment is taken.
    void BuyProduct(TypePackIAP typePack);
    /// Takes the gems or coins, or plays the video, and grants the pack. A player who is short is led to the shop.
    void BuyProductNotInapp(TypePackIAP typePack);
    /// Grants every pack for money that answers to the id.
    void ProcessEventSuccess(const std::string& productId);

    /// Whether a purchase's event names that pack for money, by its own id or by its sale id.
    bool IsProduct(TypePackIAP typePack, const EventParam& id) const;

    /// "?" for a pack that there is not.
    std::string GetPrice(TypePackIAP typePack) const;
    int GetPriceNotInapp(TypePackIAP typePack) const;

    const IAPDatabase* inappDatabase = nullptr;
    /// Runs when the reward box of a pack for money closes.
    Action actBuySuccess;

protected:
    void OnCreate() override { instance = this; }

private:
    void ReportShortOfGems();
};

}  // namespace game
