#include "core/app/DataContains.h"

#include "core/tables/IconItemData.h"
#include "home/characters/CoinUnlockPlayerDatabase.h"
#include "home/characters/DataPlayer.h"
#include "rewards/grant/ChestDatabase.h"
#include "rewards/grant/RewardLevelData.h"
#include "rewards/grant/StageRewardDatabase.h"

namespace game {

REGISTER_COMPONENT(DataContains);

namespace {

template <class T>
void LinkTable(Fields& fields, std::string_view field, const T*& table) {
    std::string name;
    fields.Require(field, name);
    table = &LoadTable<T>(name);
}

}  // namespace

void DataContains::Bind(Fields& fields) {
    LinkTable(fields, "dataPlayer", dataPlayer);
    LinkTable(fields, "chestDatabase", chestDatabase);
    LinkTable(fields, "iconItemData", iconItemData);
    LinkTable(fields, "coinUnlockPlayerDatabase", coinUnlockPlayerDatabase);
    LinkTable(fields, "dataRewardLevels", dataRewardLevels);
    LinkTable(fields, "stageRewardDatabase", stageRewardDatabase);
}

}  // namespace game
