#pragma once

namespace game {

/// The membership: it lasts for the day of its purchase and 29 more, and pays on each of those 29 that sees an arrival.
class PremiumRules {
public:
    static constexpr int kDays = 30;

    /// Starts a new period today.
    static void BeginPremium();
    /// Whether it is active. Asking is also what ends one that has run out.
    static bool IsPreminumAxisted();
    /// Of an active one, today included.
    static int PremiumDaysLeft();

    /// Whether it is time to offer it, to a player who is out of energy.
    static bool IsShowPreminum();

    static bool CanRecvPremiumDailyGift();
    /// Returns whether it granted the gift.
    static bool ShowPreminumDailyGift();
};

}  // namespace game
