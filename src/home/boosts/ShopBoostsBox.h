#pragma once

#include "core/popups/BaseBox.h"
#include "core/types/TypeItem.h"

namespace game {

class ItemSHopBoosts;

/// Sells one kind of boost to a player who has run out of it. It opens over the boost box.
class ShopBoostsBox : public BaseBox {
public:
    /// Does not open it.
    static Ref<ShopBoostsBox> Setup();

    void Bind(Fields& fields) override;

    using BaseBox::Show;
    void Show(TypeItem typeBoot);

protected:
    void ActionDoOff() override;

private:
    void Init(TypeItem typeBoot) const;

    static inline Ref<ShopBoostsBox> instance;

    std::vector<Ref<ItemSHopBoosts>> itemShopBoosts;
};

}  // namespace game
