#pragma once

#include "core/popups/BaseBox.h"
#include "core/types/TypeItem.h"

namespace game {

class DailyItem;
class ReciveRewardPanel;
struct DailyLoginDatabase;

/// The older seven-day gift calendar: one gift a day, doubled for a video. The daily login has taken its place.
class DailyGiftPanel : public BaseBox {
public:
    static Ref<DailyGiftPanel> Setup();

    void Bind(Fields& fields) override;

    void OnClickReward() { Collect(1); }
    void OnClickWatchVideo();

protected:
    void OnStart() override;
    void DoAppear() override;
    void ActionDoOff() override;
    void OnFrame() override;

private:
    static constexpr float timeDoff = 0.7f;

    void InitState();
    void Refresh();
    void ActionReward() { Collect(2); }
    void Collect(int times);
    static void Pay(TypeItem type, int amount);

    static inline Ref<DailyGiftPanel> instance;

    const DailyLoginDatabase* database = nullptr;
    std::vector<Ref<DailyItem>> _dailyItems;
    Ref<ReciveRewardPanel> reciveRewardPanel;
    float cooldownUpdate = 0;
    bool isInited = false;
};

}  // namespace game
