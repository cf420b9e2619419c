/*
 * Stores one reward by handing it to the owner of its type: DataManager for currencies,
 * GameController for ads and boosts, and the player table for characters. A currency is added
 * first and logged after.
 */
#include "rewards/grant/RewardDatabase.h"

#include "core/app/DataContains.h"
#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "home/boosts/BoostsData.h"
#include "home/characters/DataPlayer.h"
#include "services/analytics/AnalyticsController.h"

namespace game::RewardDatabase {

void Reward::Read(Table& table) {
    table.Require("item", item);
    table.Require("amount", amount);
    table.Read("weight", weight);
}

void Claim(TypeItem typeItem, int amount, Reason reason, bool isUpdateUI) {
    switch (typeItem) {
        case TypeItem::Coin:
            DataManager::AddCoin(amount, isUpdateUI);
            AnalyticsController::LogAddCoin(amount, reason);
            break;
        case TypeItem::Gem:
            DataManager::AddGem(amount, isUpdateUI);
            AnalyticsController::LogAddGem(amount, reason);
            break;
        case TypeItem::Energy:
            DataManager::AddEnergy(amount, isUpdateUI);
            AnalyticsController::LogAddEnergy(amount, reason);
            break;
        // Amount, reason and isUpdateUI play no part in this case.
        case TypeItem::RemoveADS: GameController::Instance()->RemoveAds(); break;
        case TypeItem::Character:
        case TypeItem::CharacterStaterPack:
            // For both character types the amount is an id, not a quantity. An id that the player
            // table does not find is ignored.
            if (const DataPlayerModle* character = Tables().dataPlayer->GetPlayerById(amount)) character->Select();
            break;
        case TypeItem::Stealthy:
        case TypeItem::Drone:
        case TypeItem::Crazy: GameController::Instance()->boostsData->Claim(typeItem, amount, reason); break;
        default: break;
    }
}

}  // namespace game::RewardDatabase
