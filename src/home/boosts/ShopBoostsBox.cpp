/*
 * Opens the boost shop for one kind of boost and passes that boost to each of its offer cards,
 * which then draw and sell on their own. On closing it brings what lies beneath up to date.
 */
#include "home/boosts/ShopBoostsBox.h"

#include "core/app/GameController.h"
#include "core/app/PathTemplates.h"
#include "gameplay/display/GameUI.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/boosts/BoostsBox.h"
#include "home/boosts/BoostsData.h"
#include "home/boosts/ItemSHopBoosts.h"

namespace game {

REGISTER_COMPONENT(ShopBoostsBox);

Ref<ShopBoostsBox> ShopBoostsBox::Setup() {
    CreateOnce(instance, PathTemplates::SHOP_BOOSTS_BOX);
    return instance;
}

void ShopBoostsBox::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("itemShopBoosts", itemShopBoosts);
}

void ShopBoostsBox::Show(TypeItem typeBoot) {
    Show();
    Init(typeBoot);
}

// Purchases may have changed the counts, so the boost box is redrawn. The level's scene is
// switched on only if there is a level; elsewhere the controller is null.
void ShopBoostsBox::ActionDoOff() {
    if (const Ref<BoostsBox> box = BoostsBox::Setup()) box->RefeshUI();
    if (const Ref<GamePlayController> level = GamePlayController::Instance()) level->gameScene->SetActive(true);
}

void ShopBoostsBox::Init(TypeItem typeBoot) const {
    const BoostsItem* boost = GameController::Instance()->boostsData->GetItemPlayer(typeBoot);
    // For an unknown boost the offers are left as they were.
    if (!boost) return;
    for (const auto& offer : itemShopBoosts) offer->Init(*boost);
}

}  // namespace game
