#pragma once

#include "engine/render/Sprite.h"
#include "rewards/grant/RewardDatabase.h"

namespace game {

enum class TypeChest { Common, Rare, Epic };

struct RewardChest {
    void Read(Table& table);

    bool IsCanShow() const { return RewardDatabase::IsCanShow(typeItem); }

    TypeItem typeItem = TypeItem::Coin;
    int amount = 0;
    int weight = 0;
    Sprite icon;
};

/// A chest. Only its coins and gems are drawn.
struct ChestData {
    void Read(Table& table);

    TypeChest ChestID() const { return typeChest; }

    /// Null and -1 when there is nothing to draw.
    const RewardChest* GetRewardRandom(int& index) const;
    /// The first row when there is nothing to draw.
    const RewardChest& GetRewardRandom() const;
    /// What one opening gives. A row may come more than once.
    std::vector<RewardChest> GetRewardsRandom() const;

    TypeChest typeChest = TypeChest::Common;
    std::vector<RewardChest> lsRewardChests;
    Sprite iconChestActive;
    Sprite iconChestDisable;
    int numRewardOpen = 0;
};

struct ChestDatabase {
    void Read(Table& table) { table.Rows("lsChestDatas", lsChestDatas); }

    const ChestData* GetChestByID(TypeChest id) const { return FindRow(lsChestDatas, &ChestData::typeChest, id); }

    std::vector<ChestData> lsChestDatas;
};

}  // namespace game
