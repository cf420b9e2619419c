#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One pooled flying icon or text. It is busy while it is active, and runs on unscaled time.
class MoneyEffect : public Component {
public:
    enum class TypeMoveEffect { MoveToCome, FlyUp };

    void Bind(Fields& fields) override;

    /// Appears where the world point is seen, and keeps its distance from `follow` if there is one.
    void Place(Vec2 worldPoint, Ref<Object> follow);

    // The player's variant of a fly-up is short and small.
    void SetUpFlyUp(TypeItem itemType, int value, bool isSpawnItemPlayer);
    void SetUpTextFlyUp(std::string_view text, bool isSpawnItemPlayer);
    /// Flies to a screen point.
    void SetUpMoveCome(Vec2 destination, TypeItem itemType, const Action& actionCome);

    TypeMoveEffect typeMoveEffect = TypeMoveEffect::MoveToCome;

protected:
    void OnFrame() override;

private:
    /// Shows the parts that have something to show, in the starting pose.
    void Reset(TypeMoveEffect type, std::optional<TypeItem> icon, const std::string& amount, std::string_view text);
    Tween PopIn();
    void Rise(bool isSpawnItemPlayer);

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> iconItem;
    Ref<Text> addValueTxt;
    Ref<Text> textContent;
    /// What moves and scales; the effect itself stays where it was placed.
    Ref<Object> childObj;
    Ref<Object> objectFollow;
    Vec2 offsetFollow;
};

}  // namespace game
