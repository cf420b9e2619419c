/*
 * Keeps the membership's state entirely in DataManager: a purchase date, an active flag, the date
 * of the last gift and the time of the last offer. Periods and gifts are counted in calendar days
 * by way of Today, whereas the pause between offers is counted in seconds.
 */
#include "home/offers/PremiumRules.h"

#include "core/data/DataManager.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "home/packs/IapController.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr Remote<int> kHoursBetweenOffers{"premium_duration_show_in_hour", 3};
constexpr int kFirstOfferLevel = 4;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 24 * kSecondsPerHour;

DateTime Today() { return TimeManager::ParseTimeStartDay(Steadwick::Now()); }

}  // namespace

void PremiumRules::BeginPremium() {
    DataManager::PreminumLastTimeBought.Set(Today());
    DataManager::IsBoughtPremium.Set(true);
    // Counts the purchase day as already paid, so that the first daily gift waits for the next
    // day.
    DataManager::PremiumLastTimeRevDailyGift.Set(Today());
}

bool PremiumRules::IsPreminumAxisted() {
    // Expiry is noticed only here, so callers should ask this method rather than read the stored
    // flag.
    if (DataManager::IsBoughtPremium() && PremiumDaysLeft() <= 0) DataManager::IsBoughtPremium.Set(false);
    return DataManager::IsBoughtPremium();
}

int PremiumRules::PremiumDaysLeft() {
    // Without a recorded purchase date the full 30 days are reported.
    const DateTime bought = DataManager::PreminumLastTimeBought().value_or(Today());
    // On the day of purchase this gives 30 - 0 = 30, after 29 days 1, and after 30 days 0, which
    // ends the membership.
    return kDays - static_cast<int>(TimeManager::CaculateTime(bought, Today()) / kSecondsPerDay);
}

bool PremiumRules::IsShowPreminum() {
    if (IsPreminumAxisted() || DataManager::CurrentLevel() < kFirstOfferLevel) return false;
    const std::optional<DateTime> shown = DataManager::PremiumLastTimeShow();
    // A player who has never seen the offer skips this wait. By default it lasts 3 * 3600 = 10800
    // seconds.
    if (shown && TimeManager::CaculateTime(*shown, Steadwick::Now()) < kHoursBetweenOffers() * kSecondsPerHour)
        return false;
    return DataManager::Energy() < DataManager::EnergyForPlay();
}

bool PremiumRules::CanRecvPremiumDailyGift() {
    const std::optional<DateTime> lastGift = DataManager::PremiumLastTimeRevDailyGift();
    return IsPreminumAxisted() && lastGift && TimeManager::IsPassTheDay(*lastGift, Today());
}

bool PremiumRules::ShowPreminumDailyGift() {
    const IAPPack* pack = IapController::Instance()->inappDatabase->GetPack(TypePackIAP::PREMIUM);
    if (!CanRecvPremiumDailyGift() || !pack) return false;
    pack->Claim(true);
    // Stamped after the grant, so that a second call on the same day returns false.
    DataManager::PremiumLastTimeRevDailyGift.Set(Today());
    return true;
}

}  // namespace game
