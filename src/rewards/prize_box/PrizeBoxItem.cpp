/*
 * Shows one prize box, closed or open, and reports taps on it. InitView stores the controller's
 * action and closes the box; a tap only runs that action, and the controller answers with
 * SetOpenBox or SetOpenPlayer if a key is left. Both go through Open, which records the kind of
 * prize for ShowState and FlyUp.
 */
#include "rewards/prize_box/PrizeBoxItem.h"

#include "core/app/DataContains.h"
#include "core/audio/MusicManager.h"
#include "core/tables/IconItemData.h"
#include "core/widgets/Motions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/characters/DataPlayer.h"
#include "rewards/effects/MoneyEffectController.h"
#include "rewards/prize_box/PrizeBoxDataBase.h"

namespace game {

REGISTER_COMPONENT(PrizeBoxItem);

void PrizeBoxItem::Bind(Fields& fields) {
    fields.Link("box", box);
    fields.Link("img", img);
    fields.Link("txtSum", txtSum);
    fields.Link("bgItem", bgItem);
    fields.Link("slotPlayer", slotPlayer);
    fields.Link("havor", havor);
}

void PrizeBoxItem::InitView(const Action& onOpen) {
    onClick = onOpen;
    isUnlock = false;
    ShowState();
}

void PrizeBoxItem::SetOpenBox(TypeItem type, int amount) {
    value = amount;
    img->sprite = Tables().iconItemData->GetIcon(type);
    txtSum->text = std::to_string(amount);
    Open(type);
}

void PrizeBoxItem::SetOpenPlayer(int id) {
    // Turns slotPlayer and havor on before the model is placed and the spin starts.
    Open(TypeItem::Character);
    Tables().dataPlayer->GetMenuModel(id).Create(slotPlayer.Get());
    Tween::RotateBy(*havor, 360, 2.4f).With(Ease::Linear).Loops(Tween::kForever);
}

void PrizeBoxItem::StartBubble() {
    // UpdateView may call this again after each change, so a box that already pulses is left
    // alone.
    if (isUnlock || bubble.IsAlive()) return;
    bubble = Pulse(GetObject(), 1.1f, SPEED_SCALE).Delay(Random::Range(0.f, 0.5f));
}

void PrizeBoxItem::StopBubble() {
    if (bubble.IsAlive()) StopPulse(GetObject());
}

void PrizeBoxItem::FlyUp() const {
    // A closed box has nothing to send up, and a character is not an amount that can fly.
    if (!isUnlock || reward == TypeItem::Character) return;
    MoneyEffectController::Instance()->SpawnEffect_FlyUp(Camera::WorldPointOf(GetObject()), reward, value);
}

void PrizeBoxItem::OnCreate() { GetObject().Get<Button>()->onClick.Add(this, &PrizeBoxItem::MakeOpenBox); }

void PrizeBoxItem::MakeOpenBox() {
    if (!isUnlock) onClick();
}

void PrizeBoxItem::Open(TypeItem type) {
    reward = type;
    isUnlock = true;
    // ShowState reads both fields set above, so it must follow them.
    ShowState();
    // Ends the pulse before the pop below starts on the same object.
    StopBubble();
    PlaySfx(&MusicManager::sfxGetItem);
    Tween::Scale(GetObject(), 1.5f, 0.15f).Then(Tween::Scale(GetObject(), 1, 0.15f));
}

void PrizeBoxItem::ShowState() {
    const PrizeBoxDataBase& table = *Tables().prizeBoxDatabase;
    // A closed box may still hold the reward of an earlier opening, so each use of this is paired
    // with isUnlock.
    const bool holdsCharacter = reward == TypeItem::Character;
    bgItem->sprite = isUnlock ? table.spUnlockBox : table.spLockBox;
    box->SetActive(!isUnlock);
    img->SetActive(isUnlock && !holdsCharacter);
    txtSum->SetActive(isUnlock && !holdsCharacter);
    slotPlayer->SetActive(isUnlock && holdsCharacter);
    havor->SetActive(isUnlock && holdsCharacter);
}

}  // namespace game
