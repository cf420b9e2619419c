#pragma once

#include "core/popups/BaseBox.h"
#include "home/menu/ButtonGroupItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The side menu, which slides in from the right, and the badge on the button that opens it.
class ButtonGroupMove : public BaseBox {
public:
    /// Runs when the panel has slid out.
    Action OnCloseBox;

    void Bind(Fields& fields) override;

    void Init();
    /// Redraws the badges, and takes away the entries of what can be bought only once.
    void RefreshUI();
    void CheckNotiAll();
    /// Null for an entry that the menu does not hold.
    const ButtonGroupItem* GetButtonByType(ButtonGroupType type) const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void DoAppear() override;
    void ActionDoOff() override;

private:
    void Slide(float from, float to, const Action& done);
    void FadeBackground(float alpha);

    Ref<Button> openBtn;
    Ref<Object> nofity;
    std::vector<ButtonGroupItem> lsButton;
    Ref<Image> bgImg;
    Ref<Button> outsideBtn;
    Ref<Text> noAdsPriceTxt;
};

}  // namespace game
