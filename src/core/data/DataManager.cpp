/*
 * Keeps the player's balances and a few stored notices. Each change goes through Add, which reads
 * the stored value, adds, applies a lower bound and writes the result back; the callers then
 * report it to the quests, analytics or the UI. Balances with remote defaults are built afresh by
 * small functions, and the others are constants.
 */
#include "core/data/DataManager.h"

#include <climits>

#include "core/events/EventDispatcher.h"
#include "core/time/Steadwick.h"
#include "core/util/Saturating.h"
#include "rewards/quests/QuestDatabase.h"
#include "services/analytics/AnalyticsController.h"
#include "services/remote/RemoteKeys.h"

namespace game::DataManager {
namespace {

constexpr Remote<int> kEnergyForPlay{"energy_play", 5};

constexpr Stored<int> kGreenKnife{keys::GREEN_KNIFE, 0, kFlushed};
constexpr Stored<int> kHostage{keys::HOSTAGE, 0, kFlushed};
constexpr StoredDateText kLastUpdateNotice{keys::TIME_LAST_SHOW_POPUP_UPDATE, kFlushed};

// Their defaults are remote, and so are looked up at every use.
Stored<int> StoredCoin() { return {keys::COIN, kDefaultCoin(), kFlushed}; }
Stored<int> StoredGem() { return {keys::GEM, kDefaultGem(), kFlushed}; }
Stored<int> StoredEnergy() { return {keys::ENERGY, kDefaultEnergy(), kFlushed}; }
Stored<int> StoredVideoOffers() { return {keys::REMAIN_POPUP_ADS_IN_DAY, kVideoOffersPerDay()}; }

// A spend is a negative value. With 50 in the balance, adding -80 gives -30, which the default
// lower bound raises to 0.
void Add(const Stored<int>& balance, int value, int lowest = 0) {
    balance.Set(std::max(SaturatingAdd(balance(), value), lowest));
}

// Called after the balance is stored, so a listener that reads it back gets the new amount.
void Announce(bool isUpdateUI) {
    if (isUpdateUI) PostEvent(EventID::COIN_GEM_CHANGE);
}

}  // namespace

int Coin() { return StoredCoin()(); }
int Gem() { return StoredGem()(); }
int Energy() { return StoredEnergy()(); }
int GreenKnife() { return kGreenKnife(); }
int Hostage() { return kHostage(); }

void AddCoin(int value, bool isUpdateUI) {
    Add(StoredCoin(), value);
    Announce(isUpdateUI);
}

void AddGem(int value, bool isUpdateUI) {
    Add(StoredGem(), value);
    // The quest counts gems spent as a positive number: a value of -30 is passed on as 30. A plain
    // negation would overflow for the lowest int.
    if (value < 0) QuestDatabase::UpdateQuest(QuestEnum::Spent_X_Gem, SaturatingMultiply(value, -1));
    Announce(isUpdateUI);
}

void AddEnergy(int value, bool isUpdateUI) {
    // With INT_MIN as its bound, energy may go below zero: 3 less 5 leaves -2.
    Add(StoredEnergy(), value, INT_MIN);
    Announce(isUpdateUI);
}

void AddGreenKnife(int value, Reason reason) {
    Add(kGreenKnife, value);
    AnalyticsController::LogAddKnifeGreen(value, reason);
}

void AddHostage(int value) { Add(kHostage, value); }

int MaxEnergy() { return kDefaultEnergy(); }
int EnergyForPlay() { return kEnergyForPlay(); }

int RemainPoupAdsInDay() { return StoredVideoOffers()(); }
void SetRemainPoupAdsInDay(int value) { StoredVideoOffers().Set(value); }

// With nothing stored the last notice counts as shown a day ago.
DateTime LastTimeShowPopupUpdate() { return kLastUpdateNotice().value_or(Steadwick::Now() - std::chrono::days{1}); }
void SetLastTimeShowPopupUpdate(DateTime value) { kLastUpdateNotice.Set(value); }

// The player's choice holds only for the newest version seen. If 120 is cached and 125 comes in,
// the choice is cleared, 125 is cached and the answer is false; the next call with 125 returns
// whatever the player has chosen since.
bool IsDontShowAgainPopupUpdate(int NewVersion) {
    if (NewestVersionInStoreCache() >= NewVersion) return IsDontShowAgain_PopupUpdate();
    IsDontShowAgain_PopupUpdate.Set(false);
    NewestVersionInStoreCache.Set(NewVersion);
    return false;
}

}  // namespace game::DataManager
