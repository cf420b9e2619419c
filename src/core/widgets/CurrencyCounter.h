#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"

namespace engine {
class Text;
}

namespace game {

/// One counter of a currency header: coins, gems, or energy out of its maximum. It counts to the new balance whenever
/// COIN_GEM_CHANGE is posted. Out of sight it shows the balance at once, and counts to it from what it last showed when
/// it appears again.
class CurrencyCounter : public Component {
public:
    void Bind(Fields& fields) override;

    void CountToBalance();

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    int Balance() const;
    /// Shows `value`, from which the next count starts.
    void Show(int value);
    /// Shows `value`, and leaves where the next count starts.
    void Write(int value);

    TypeItem currency = TypeItem::Coin;
    Ref<Text> valueText;
    /// It then counts up from nothing when it appears, and swells with every count.
    bool isLively = false;
    int shown = 0;
    Tween counting;
};

}  // namespace game
