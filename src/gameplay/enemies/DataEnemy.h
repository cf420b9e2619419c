#pragma once

#include "core/tables/Table.h"

namespace game {

enum class TypeEnemy { Normal, Shield, CoinEnemy, BoomEnemy, DogGunEnemy, DogEnemy };

/// One kind of opponent.
struct DataEnemyModle {
    void Read(Table& table);

    /// `damage` with the difficulty of the level, which eases off for a player who keeps dying.
    float Damage() const;

    int ID = 0;
    TypeEnemy type = TypeEnemy::Normal;
    float damage = 0;
    int coinKill = 0;
};

struct DataBossModle {
    void Read(Table& table);

    int ID = 0;
    std::string name;
    float health = 0;
};

struct DataEnemy {
    void Read(Table& table);

    // Null for a row that there is not.
    const DataEnemyModle* GetDataEnemy(int id) const { return FindRow(datas, &DataEnemyModle::ID, id); }
    const DataBossModle* GetBoss(int id) const { return FindRow(bossDatas, &DataBossModle::ID, id); }

    /// A row's `ID` is its position.
    std::vector<DataEnemyModle> datas;
    std::vector<DataBossModle> bossDatas;
};

}  // namespace game
