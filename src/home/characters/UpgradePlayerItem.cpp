/*
 * Draws a character's card from the saved state and turns a tap or an unlock into a change of that
 * state. OnBegin first settles the standard character, then fills the parts that stay fixed, while
 * RefreshUI redraws what follows the state. OnClickSelect and Unlock both go through TakeOver
 * before they redraw, so the card shows the new state.
 */
#include "home/characters/UpgradePlayerItem.h"

#include "core/app/DataContains.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/characters/CharacterBonus.h"
#include "home/characters/CharacterStage.h"
#include "home/characters/DataPlayer.h"
#include "rewards/quests/QuestDatabase.h"

namespace game {
namespace {

constexpr int kStandardId = 0;

}  // namespace

REGISTER_COMPONENT(UpgradePlayerItem);

void UpgradePlayerItem::Bind(Fields& fields) {
    fields.Require("ID", ID);
    fields.Link("effectUnlock", effectUnlock);
    fields.Link("btSelect", btSelect);
    fields.Link("imgBG", imgBG);
    fields.Require("sprBG", sprBG);
    fields.Link("imgLock", imgLock);
    fields.Link("txtTittle", txtTittle);
    fields.Link("txtName", txtName);
    fields.Link("stage", stage);
    // RefreshUI clamps its index to size - 1, which an empty list would put below the lower bound
    // of 0.
    if (sprBG.empty()) fields.Fail("a card needs a background");
}

const DataPlayerModle* UpgradePlayerItem::PlayerPack() const { return Tables().dataPlayer->GetPlayerById(ID); }

void UpgradePlayerItem::RefreshUI() {
    // Stops an earlier announcement, which would otherwise rewrite the title after this redraw.
    StopAllRoutines();
    if (!PlayerPack()) return;
    const StatePlayerItem state = PlayerPack()->State();
    imgBG->sprite = sprBG[std::clamp(static_cast<int>(state), 0, static_cast<int>(sprBG.size()) - 1)];
    imgLock->SetActive(IsLocked());
    txtTittle->text = Title();
    if (state == StatePlayerItem::SELECTED) StartRoutine(AnnounceSelection());
}

void UpgradePlayerItem::OnClickSelect() {
    // Locked and already selected characters ignore the tap.
    if (!PlayerPack() || PlayerPack()->State() != StatePlayerItem::UNLOCKED) return;
    TakeOver();
    // Posted after TakeOver, so that listeners read the new selection.
    PostEvent(EventID::SELECT_PLAYER);
    PostEvent(EventID::RELOAD_PLAYER_BOX);
    RefreshUI();
    PlaySfx(&MusicManager::sfxClickButton);
}

void UpgradePlayerItem::Unlock() {
    if (!PlayerPack()) return;
    PlayerPack()->Unlock();
    TakeOver();
    RefreshUI();
    effectUnlock->SetActive(true);
    QuestDatabase::UpdateQuest(QuestEnum::Unlock_New_X_Character, 1);
}

void UpgradePlayerItem::OnBegin() {
    btSelect->onClick.Add(this, &UpgradePlayerItem::OnClickSelect);
    if (!PlayerPack()) return;
    // Must come before RefreshUI, or the standard card would first be drawn as locked.
    if (ID == kStandardId && IsLocked()) {
        const bool isCurrent = DataManager::CurrentIDPlayer() == kStandardId;
        PlayerPack()->SetState(isCurrent ? StatePlayerItem::SELECTED : StatePlayerItem::UNLOCKED);
    }
    txtName->text = PlayerPack()->name;
    stage->Show(ID);
    RefreshUI();
}

bool UpgradePlayerItem::IsLocked() const { return PlayerPack() && !PlayerPack()->IsOwned(); }

// The current character is released before this one is selected. In the other order, a character
// that is already current would lose its selection again.
void UpgradePlayerItem::TakeOver() const {
    // Unlike `Select`, this also frees a standard character whose card has not been seen yet.
    if (const auto* current = Tables().dataPlayer->GetPlayerById(DataManager::CurrentIDPlayer())) current->Unlock();
    PlayerPack()->Select();
}

// Needs a valid PlayerPack, which RefreshUI has checked before it calls this or starts
// AnnounceSelection.
std::string UpgradePlayerItem::Title() const {
    if (ID == kStandardId) return Localization::Get("s_Standard");
    const DataPlayerModle* standard = Tables().dataPlayer->GetPlayerById(kStandardId);
    return standard ? CharacterBonus::Of(*PlayerPack(), *standard).Describe() : "";
}

Routine UpgradePlayerItem::AnnounceSelection() {
    txtTittle->text = Localization::Get("s_Selected");
    co_await Seconds(0.8f);
    txtTittle->text = Title();
}

}  // namespace game
