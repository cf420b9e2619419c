/*
 * Declares a day's cell and the three states it can show. Rewards are set first, since the
 * count-up reads them, and the state can then change as often as needed.
 */
#pragma once

#include "rewards/daily_login/NewDailyLoginDataBase.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

enum class DailyLoginStatus { CLAIMED, READY, WAIT };

/// One day of the login calendar.
class NewItemDailyLogin : public Component {
public:
    void Bind(Fields& fields) override;

    /// How many rewards it has room for.
    std::size_t RewardCount() const { return txtSumReward.size(); }

    void SetRewards(std::vector<NewDailyLoginDataBase::Reward> rows);
    void SetView(DailyLoginStatus status);
    // Call it before the SetView that marks the day as claimed, or the amounts are hidden before
    // they count up.
    void SetX2View();
    void SetTextHeader(int day);
    void HideSumValueText(bool isVisible);

private:
    bool IsCountingUp() const;
    void ShowView();
    Routine ShowViewAfterCountUp();

    Ref<Image> imgBg;
    Ref<Image> sticker;
    Ref<CanvasGroup> cvsGroup;
    Ref<Text> txtDay;
    std::vector<Ref<Image>> imgReward;
    std::vector<Ref<Text>> txtSumReward;
    std::vector<NewDailyLoginDataBase::Reward> rewards;
    DailyLoginStatus view = DailyLoginStatus::WAIT;
    // Handles of the running amounts; while one of them runs, a new look waits.
    std::vector<RoutineHandle> countUps;
};

}  // namespace game
