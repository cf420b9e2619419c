#pragma once

#include <optional>

#include "core/popups/ShrinkingBox.h"

namespace engine {
class Button;
}

namespace game {

class ElementReceverIAP;
struct IAPPack;

/// Shows what a pack has just granted.
class RewardIAPBox : public ShrinkingBox {
public:
    static Ref<RewardIAPBox> Setup();

    void Bind(Fields& fields) override;

    using BaseBox::Show;
    void Show(const IAPPack& pack, bool isClaimDailyIap);
    void ShowByWatchVideo(int value);

    /// Runs when closing starts.
    Action actHide;

protected:
    void ActionDoOff() override;

private:
    void HideRows() const;
    /// A lone item is drawn larger, in a smaller panel, so that it does not stand in an empty box.
    void FitTo(std::size_t count);
    ElementReceverIAP& GetElement();

    static inline Ref<RewardIAPBox> instance;

    Ref<Object> contentPool;
    Template rewardTemplate;
    std::vector<Ref<ElementReceverIAP>> rewardsPool;
    Ref<Button> claimBtn;
    std::optional<Vec2> panelSize;
};

}  // namespace game
