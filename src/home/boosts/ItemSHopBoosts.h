#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"
#include "core/types/TypePackIAP.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

struct BoostsItem;

/// One offer of the boost shop.
class ItemSHopBoosts : public Component {
public:
    enum class TypeBuyBoost { Iap, Gemx2, Gemx4, GemX6, Gemx10, Gemx16, VideoAds };

    void Bind(Fields& fields) override;

    void Init(const BoostsItem& boost);
    /// `CRAZY` for a boost that has no packs, and for the video.
    TypePackIAP GetTypePack(TypeItem typeBoot) const;

    TypeBuyBoost typeBuy = TypeBuyBoost::Iap;

private:
    void RefeshUI() const;
    void BuyItemPlayerByIap() const;
    void BuyItemPlayerByGem() const;
    void OnClickWatchVideo();
    void ClaimVideoBoost() const;

    const BoostsItem* itemData = nullptr;
    Ref<Image> icon;
    Ref<Text> txtInfo;
    Ref<Button> btnBuyIap;
    Ref<Text> txtPriceIap;
    Ref<Button> btnBuyGem;
    Ref<Text> txtPriceGem;
    Ref<Button> btnVideo;
};

}  // namespace game
