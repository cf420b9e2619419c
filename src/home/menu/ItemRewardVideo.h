#pragma once

#include "core/Prelude.h"

namespace engine {
class Text;
}

namespace game {

/// One of the amounts of the home screen's video offer.
class ItemRewardVideo : public Component {
public:
    void Bind(Fields& fields) override;

    void SetView(int sum);
    int Sum() const { return _sum; }

private:
    Ref<Text> txtSum;
    int _sum = 0;
};

}  // namespace game
