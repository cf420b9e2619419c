/*
 * Reads the rows of opponents and bosses from their tables; an ordinary opponent's damage is
 * scaled only when asked for.
 */
#include "gameplay/enemies/DataEnemy.h"

#include "gameplay/levels/Difficulty.h"

namespace game {

void DataEnemyModle::Read(Table& table) {
    table.Require("ID", ID);
    table.Require("type", type);
    table.Require("damage", damage);
    table.Require("coinKill", coinKill);
}

// With 10 in the row and a factor of 0.8 this is 8.
float DataEnemyModle::Damage() const { return damage * DamageFactor(); }

void DataBossModle::Read(Table& table) {
    table.Require("ID", ID);
    table.Require("name", name);
    table.Require("health", health);
}

void DataEnemy::Read(Table& table) {
    table.Rows("datas", datas);
    table.Rows("bossDatas", bossDatas);
}

}  // namespace game
