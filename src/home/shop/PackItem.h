/*
 * Holds one shop page: InappBox picks it by typeItem, takes BG for the backdrop, and shows or
 * hides it by switching content on or off.
 */
#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"
#include "engine/render/Sprite.h"

namespace game {

class IAPItem;

/// A page of the currency shop.
class PackItem : public Component {
public:
    void Bind(Fields& fields) override;

    void Init() const;
    void Show() const { content->SetActive(true); }
    void Close() const { content->SetActive(false); }

    TypeItem typeItem = TypeItem::Coin;
    Sprite BG;

private:
    Ref<Object> content;
    std::vector<Ref<IAPItem>> lsItems;
};

}  // namespace game
