#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"

namespace engine {
class Text;
}

namespace game {

/// One counter of a currency header: coins, gems, or energy out of its maximum. It shows the balance when it appears,
/// and counts to the new one whenever COIN_GEM_CHANGE is posted.
class CurrencyCounter : public Component {
public:
    void Bind(Fields& fields) override;

    void ShowBalance();
    void CountToBalance();

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    int Balance() const;
    void Show(int value);

    TypeItem currency = TypeItem::Coin;
    Ref<Text> valueText;
    /// It then counts up from nothing when it appears, and swells with every count.
    bool isLively = false;
    int shown = 0;
    Tween counting;
};

}  // namespace game
