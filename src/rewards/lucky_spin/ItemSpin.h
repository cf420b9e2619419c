#pragma once

#include "rewards/grant/RewardDatabase.h"

namespace engine {
class Text;
}

namespace game {

/// One cell of the wheel. Cell 0 is under the pointer when the disk is not turned, and the others follow clockwise.
class ItemSpin : public Component {
public:
    static constexpr int kCount = 8;
    static constexpr float kDegrees = 360.f / kCount;

    void Bind(Fields& fields) override;

    int Id() const { return _id; }
    Vec2 IconPosition() const { return _icon->Position(); }
    bool Shows(const RewardDatabase::Reward& row) const { return row.item == itemName && row.amount == amount; }

    void SetView(int shownAmount);

private:
    TypeItem itemName = TypeItem::Coin;
    int amount = 0;
    int _id = 0;
    Ref<Object> _icon;
    Ref<Text> txtAmount;
};

}  // namespace game
