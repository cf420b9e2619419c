/*
 * Hands out pooled copies of small objects, and drives the coin pieces among them. Stock rows read
 * in Bind are turned into ready copies in OnCreate. Coin pieces get their target and flight from
 * ItemDiamond::SetItem, and return to the pool by deactivating.
 */
#include "gameplay/pickups/GamePool.h"

#include "gameplay/pickups/ItemDiamond.h"

namespace game {

REGISTER_COMPONENT(GamePool);

void GamePool::Bind(Fields& fields) {
    fields.Require("itemDiamond", itemDiamond);
    fields.Require("effectDie", effectDie);
    fields.Read("itemBullet", itemBullet);
    fields.Read("itemBomb", itemBomb);
    fields.ReadEach("stock", [this](Fields& row) {
        ItemGamePool& entry = listItemPool.emplace_back();
        row.Require("numItem", entry.numItem);
        row.Require("item", entry.item);
    });
}

Ref<Object> GamePool::GetPooledObject(const Template& source, Vec2 position, float rotation, bool forceCreate) {
    return pool.Take(source, GetObject(), Placement{position, rotation}, forceCreate);
}

void GamePool::BurstCoins(Vec2 position, int count, bool isTutorial) {
    for (int i = 0; i < count; ++i) {
        const Ref<Object> piece = GetPooledObject(itemDiamond, position);
        if (!piece) return;
        // Whole steps of 0.03 make the scatter at most 1.5 units along each axis.
        const Vec2 steps{Random::Range(-50, 50), Random::Range(-50, 50)};
        Tween::MoveBy(*piece, steps * 0.03f, 0.4f);
        piece->Get<ItemDiamond>()->SetItem(true, isTutorial);
    }
}

void GamePool::RemoveAllItemRetry() {
    for (const auto& piece : GetObject().GetAllInChildren<ItemDiamond>()) {
        // Inactive pieces are waiting in the pool, so they must not be sent flying.
        if (piece->IsActive()) piece->SetItem(true, false);
    }
}

void GamePool::OnCreate() {
    instance = this;
    for (const auto& [numItem, item] : listItemPool) pool.Stock(item, GetObject(), numItem);
}

}  // namespace game
