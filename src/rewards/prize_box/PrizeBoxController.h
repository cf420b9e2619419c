#pragma once

#include "rewards/prize_box/PrizeBoxItem.h"

namespace engine {
class Button;
}

namespace game {

struct DataPlayerModle;

/// The grid of prizes inside the end-of-level box. Each key opens one box, whose reward is granted at once.
class PrizeBoxController : public Component {
public:
    /// Stores keys that were picked up in a level, and ignores every other item.
    static void CollectKeys(TypeItem item, int sum);

    void Bind(Fields& fields) override;

    /// Begins the visit.
    void SetUp();

    bool CanOpenMore() const { return curNumKeys > 0; }

protected:
    void OnCreate() override;

private:
    void OfferCharacter();
    void OpenBox(PrizeBoxItem& box);
    bool HasClosedBox() const;

    Routine UpdateView(bool now);
    Routine OfferVideo();

    void OnClickShowAds();
    void AddVideoKey();
    void OnClickCollect();
    Routine Leave();

    std::vector<Ref<PrizeBoxItem>> listBox;
    std::vector<Ref<Object>> keys;
    Ref<Button> btnAds;
    Ref<Button> btnCollect;
    Ref<Button> btnNoAds;
    Ref<Object> slotCurPlayer;
    Ref<CanvasGroup> group;

    /// Includes a key from a video, which is never stored.
    int curNumKeys = 0;
    int numViewAds = 0;
    const DataPlayerModle* playerCanOpened = nullptr;
    RoutineHandle offer;
};

}  // namespace game
