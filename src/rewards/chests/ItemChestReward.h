#pragma once

#include "core/Prelude.h"
#include "core/types/Reason.h"
#include "core/types/TypeItem.h"
#include "core/widgets/ItemIcon.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

/// Every chest is logged under this, whichever feature it came from.
constexpr Reason kChestReason = Reason::DailyQuestReward;

/// Grants a currency or a boost of Mission and Rescue. Anything else is ignored.
void GrantChestItem(TypeItem type, int sum);

/// The card of one thing that has come out of a chest.
class ItemChestReward : public Component {
public:
    void Bind(Fields& fields) override;

    /// A card that is in use stays unseen until `ShowReward`.
    void SetEnable(bool enable);
    void SetView(TypeItem type, int amount);
    void ShowReward();
    void MakeX2();

    /// Grants a currency or a boost of Mission and Rescue, and shows that. Anything else is ignored.
    void MakeFlyReward();

    TypeItem Item() const { return nameReward; }
    int Sum() const { return sum; }

    bool canShow = false;

private:
    Ref<Text> txtSum;
    Ref<Image> imgItem;
    Ref<ClipPlayer> anim;
    TypeItem nameReward = TypeItem::Coin;
    int sum = 0;
    ItemIcon icon;
};

}  // namespace game
