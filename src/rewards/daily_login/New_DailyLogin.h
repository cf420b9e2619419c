#pragma once

#include "core/popups/BaseBox.h"
#include "rewards/daily_login/LoginCycle.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

namespace game {

class NewItemDailyLogin;

/// The login calendar: this week's seven days, and the way to the four chests.
class New_DailyLogin : public BaseBox {
public:
    static Ref<New_DailyLogin> Setup();
    static bool HasNewReward() { return LoginCycle::IsClaimDue(); }

    void Bind(Fields& fields) override;

    bool CanOpenChest() const { return LoginCycle::ChestsOpened() < sumAvailableChest; }

    /// Does nothing unless a day is due.
    void Claim_OnClick();
    void ShowAds();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDeactivate() override;
    void ActionDoOff() override;

private:
    void UpdateData();
    void ShowDays();
    void ShowHavor(const Object* cell);
    void ShowChests();

    void ClaimDoubled();
    void GrantDay();
    void OnClickClose();
    Routine OpenWeekChest();
    Routine CloseSoon();

    static inline Ref<New_DailyLogin> instance;

    Ref<Button> btnCollect;
    Ref<Button> btnAds;
    Ref<Button> btnClose;
    std::vector<Ref<NewItemDailyLogin>> items;
    std::vector<Ref<ClipPlayer>> chests;
    std::vector<Ref<Image>> chestStickers;
    Ref<Slider> chestSlider;
    Ref<Object> havor;

    /// In the week that is shown.
    int sumDayClaimed = 0;
    /// -1 when nothing is due.
    int dayIdClaimNow = -1;
    /// Earned in this cycle, opened or not.
    int sumAvailableChest = 0;
    bool isX2Reward = false;
    bool isCLosing = false;
};

}  // namespace game
