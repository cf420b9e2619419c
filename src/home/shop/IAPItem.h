#pragma once

#include "core/Prelude.h"
#include "core/types/TypePackIAP.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct IAPPack;

/// A cell of the currency shop: what one pack gives, what it costs, and the button that buys it.
class IAPItem : public Component {
public:
    void Bind(Fields& fields) override;

    /// A cell whose pack the catalogue lacks stays as it was authored, and does nothing.
    void InitData();

    TypePackIAP typePack = TypePackIAP::GEM_1;

protected:
    void OnBegin() override;

private:
    void UpdateUI();
    void ShowPrice();
    void OnClickBuy();

    const IAPPack* IAPpack = nullptr;
    Ref<Text> txtTittle;
    Ref<Text> txtPriceInapp;
    Ref<Text> txtPriceNotInapp;
    Ref<Image> iconCurrency;
    Ref<Object> iconVideo;
    Ref<Image> imgIcon;
    Ref<Image> imgBuy;
    Sprite sprBuyInapp;
    Sprite sprBuyNotInapp;
    Ref<Button> btBuy;
};

}  // namespace game
