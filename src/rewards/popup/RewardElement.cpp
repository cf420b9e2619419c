/*
 * Draws one cell of the reward popup, either an icon with its amount or a character model next to
 * the hidden cell. Each Init puts away the character that an earlier one left.
 */
#include "rewards/popup/RewardElement.h"

#include "core/app/DataContains.h"
#include "core/widgets/Motions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/characters/DataPlayer.h"

namespace game {

REGISTER_COMPONENT(RewardElement);

namespace {

constexpr float kModelScale = 1.8f;

}  // namespace

void RewardElement::Bind(Fields& fields) {
    fields.Link("iconImg", iconImg);
    fields.Link("valueTxt", valueTxt);
    fields.LinkOptional("rotateObj", rotateObj);
}

void RewardElement::Init(Sprite iconSpr, int amount, bool isAnim) {
    value = amount;
    iconImg->sprite = iconSpr;
    valueTxt->text = value == 0 ? "" : std::to_string(value);
    if (playerIcon) playerIcon->SetActive(false);
    SetActive(true);

    Object& cell = GetObject();
    Tween::KillAll(cell);
    cell.SetScale(isAnim ? 0 : 1);
    if (!isAnim) return;
    // Unscaled time lets the cell appear even while the game's time is stopped.
    Tween::Scale(cell, 1, 0.3f).With(Ease::InBack).Unscaled().OnComplete(this, [this] {
        if (rotateObj) rotateObj->SetActive(true);
    });
}

void RewardElement::Init(int playerId) {
    SetActive(false);
    if (playerIcon) playerIcon->Remove();
    const Template model = Tables().dataPlayer->GetMenuModel(playerId);
    // The model goes under the cell's parent, since the cell itself has just been hidden. Without
    // a model nothing is shown.
    playerIcon = model ? model.Create(GetObject().Parent()) : nullptr;
    if (playerIcon) playerIcon->SetScale(playerIcon->Scale() * kModelScale);
}

// The stored value is not doubled: 50 counts up to 100 on screen and stays 50 here.
void RewardElement::MakeX2() { StartRoutine(TickUpToDouble(valueTxt, value)); }

}  // namespace game
