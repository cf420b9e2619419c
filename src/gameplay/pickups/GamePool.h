#pragma once

#include "core/Singleton.h"
#include "core/util/Pool.h"

namespace game {

/// Keeps the small things that come and go in a level or the tutorial. A copy is handed back by deactivating it.
class GamePool : public Component, public Singleton<GamePool> {
public:
    void Bind(Fields& fields) override;

    /// An active copy at that place. Empty for no template.
    Ref<Object> GetPooledObject(const Template& source, Vec2 position, float rotation = 0, bool forceCreate = false);
    void ClearPoolItem() { pool.Clear(itemDiamond); }

    /// Scatters coin pieces, which then fly to the player. They are only a show.
    void BurstCoins(Vec2 position, int count, bool isTutorial = false);
    /// Sends every coin piece that is out to the player.
    void RemoveAllItemRetry();

    Template itemDiamond;
    Template itemBullet;
    Template itemBomb;
    Template effectDie;

protected:
    void OnCreate() override;

private:
    struct ItemGamePool {
        int numItem = 0;
        Template item;
    };

    std::vector<ItemGamePool> listItemPool;
    Pool pool;
};

}  // namespace game
