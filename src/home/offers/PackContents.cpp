#include "home/packs/ElementReceverIAP.h"
#include "home/packs/IapController.h"

namespace game {

/// Lays out a card for each item of a pack for money: those that come at once, or else those that come by the day.
/// A character gets none, since its offer shows it in person.
class PackContents : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Require("typePack", typePack);
        fields.Read("isDaily", isDaily);
        fields.Require("card", card);
    }

protected:
    void OnCreate() override {
        const IAPPack* pack = IapController::Instance()->inappDatabase->GetPack(typePack);
        if (!pack) return;
        const IAPPack::Items daily = pack->Listed(true);
        for (const auto& entry : pack->itemsResult) {
            const bool comesDaily = FindRow(daily, &RewardDatabase::Reward::item, entry.item) != nullptr;
            if (comesDaily != isDaily || entry.item == TypeItem::CharacterStaterPack) continue;
            card.Create<ElementReceverIAP>(&GetObject())->Init(entry.item, entry.amount);
        }
    }

private:
    TypePackIAP typePack = TypePackIAP::PREMIUM;
    bool isDaily = false;
    Template card;
};

REGISTER_COMPONENT(PackContents);

}  // namespace game
