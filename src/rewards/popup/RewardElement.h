#pragma once

#include "core/Prelude.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The cell of the reward popup: an icon with an amount, or a character.
class RewardElement : public Component {
public:
    void Bind(Fields& fields) override;

    void Init(Sprite iconSpr, int amount, bool isAnim);
    /// Hides the cell, and stands the character in its place.
    void Init(int playerId);

    /// Counts the amount up to twice as much.
    void MakeX2();

private:
    Ref<Image> iconImg;
    Ref<Text> valueTxt;
    Ref<Object> rotateObj;
    Ref<Object> playerIcon;
    int value = 0;
};

}  // namespace game
