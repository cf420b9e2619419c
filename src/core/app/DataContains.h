/*
 * Gives the whole game one read-only access point to its data tables. The component registers
 * itself as the instance when it is created, Bind fills the pointers, and callers go through
 * Tables(). Forward declarations keep the table headers out of every file that includes this one,
 * so a caller includes the header of the table it reads.
 */
#pragma once

#include "core/Singleton.h"

namespace game {

struct BoostsData;
struct ChestDatabase;
struct CoinUnlockPlayerDatabase;
struct DailyQuestDatabase;
struct DataEnemy;
struct DataHostage;
struct DataPlayer;
struct IconItemData;
struct LuckySpinDataBase;
struct NewDailyLoginDataBase;
struct OnlineRewardData;
struct PrizeBoxDataBase;
struct QuestDatabase;
struct RewardAccumulateData;
struct RewardLevelData;
struct StageRewardDatabase;

/// The game's tables, all loaded at start-up and never changed.
class DataContains : public Component, public Singleton<DataContains> {
public:
    void Bind(Fields& fields) override;

    // Null until Bind has linked them.
    const DataPlayer* dataPlayer = nullptr;
    const DataEnemy* dataEnemy = nullptr;
    const BoostsData* boostData = nullptr;
    const BoostsData* boostsEnlessData = nullptr;
    const DataHostage* dataHostage = nullptr;
    const ChestDatabase* chestDatabase = nullptr;
    const QuestDatabase* questDatabase = nullptr;
    const DailyQuestDatabase* dailyQuestDatabase = nullptr;
    const NewDailyLoginDataBase* newDailyLoginDatabase = nullptr;
    const PrizeBoxDataBase* prizeBoxDatabase = nullptr;
    const RewardAccumulateData* rewardAccumulateData = nullptr;
    const LuckySpinDataBase* luckySpinDataBase = nullptr;
    const OnlineRewardData* onlineRewardData = nullptr;
    const IconItemData* iconItemData = nullptr;
    const CoinUnlockPlayerDatabase* coinUnlockPlayerDatabase = nullptr;
    const RewardLevelData* dataRewardLevels = nullptr;
    const StageRewardDatabase* stageRewardDatabase = nullptr;

protected:
    // Sets the instance directly instead of calling LiveAcrossScenes, so this class neither asks
    // for its object to be kept nor removes a second one: the latest created wins.
    void OnCreate() override { instance = this; }
};

// Dereferences the instance without a check, so it may only be called once a DataContains has been
// created.
inline const DataContains& Tables() { return *DataContains::Instance(); }

}  // namespace game
