#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One box of the prize grid. It only shows; its controller draws and grants.
class PrizeBoxItem : public Component {
public:
    static constexpr float SPEED_SCALE = 0.2f;

    void Bind(Fields& fields) override;

    /// Closes it. A tap runs `onOpen` for as long as it stays closed.
    void InitView(const Action& onOpen);
    void SetOpenBox(TypeItem type, int amount);
    void SetOpenPlayer(int id);
    bool IsUnlock() const { return isUnlock; }

    /// The pulse that invites a tap.
    void StartBubble();
    void StopBubble();

    /// Lets what it held rise from it, unless that was a character.
    void FlyUp() const;

protected:
    void OnCreate() override;

private:
    void MakeOpenBox();
    void Open(TypeItem type);
    void ShowState();

    Ref<Object> box;
    Ref<Image> img;
    Ref<Text> txtSum;
    Ref<Image> bgItem;
    Ref<Object> slotPlayer;
    Ref<Object> havor;

    Action onClick;
    Tween bubble;
    TypeItem reward = TypeItem::Coin;
    int value = 0;
    bool isUnlock = false;
};

}  // namespace game
