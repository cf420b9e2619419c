#pragma once

#include "core/popups/BaseBox.h"
#include "core/types/TypeItem.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class PackItem;
class ToggleSwitchSprite;

/// The currency shop, with a page each for energy, coins and gems: `InappBox::Setup(TypeItem::Gem)->Show()`.
class InappBox : public BaseBox {
public:
    /// Does not open it.
    static Ref<InappBox> Setup(TypeItem typeItem);

    void Bind(Fields& fields) override;

    /// Opens it at the page that `Setup` named, or turns to that page.
    void Show() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void SelectTab(std::size_t idTab);
    void OnClickToggle(std::size_t idTab);
    void UpdateToogle(std::size_t id);
    void OnClickWatchVideo();
    void ClaimVideoGems();

    static inline Ref<InappBox> instance;

    std::vector<Ref<PackItem>> lsPackItem;
    Ref<Image> imgBG;
    std::vector<Ref<ToggleSwitchSprite>> toggles;
    Ref<Button> watchVideoBtn;
    Ref<Text> videoGemsText;
    int videoGems = 0;
    Ref<Text> textCoolDownEnegry;
    TypeItem typeItemCurrent = TypeItem::Coin;
};

}  // namespace game
