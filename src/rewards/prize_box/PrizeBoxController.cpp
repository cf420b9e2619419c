/*
 * Runs the prize grid from SetUp to the return home. SetUp loads the stored keys and gives each
 * box an action that leads to OpenBox, which spends a key, draws the prize and hands it over.
 * UpdateView then chooses what comes next from curNumKeys and the boxes still closed: open another
 * box, watch a video for a key, or leave. Prizes are granted on opening, so Leave only plays
 * effects before it changes the scene.
 */
#include "rewards/prize_box/PrizeBoxController.h"

#include "core/app/DataContains.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "core/util/Saturating.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "home/characters/DataPlayer.h"
#include "rewards/grant/RewardDatabase.h"
#include "rewards/prize_box/PrizeBoxDataBase.h"
#include "services/ads/AdmobAds.h"

namespace game {
namespace {

// Compared with numViewAds in UpdateView: after the third rewarded video, once its key is spent,
// only btnCollect is offered.
constexpr int kVideosPerVisit = 3;

}  // namespace

REGISTER_COMPONENT(PrizeBoxController);

void PrizeBoxController::CollectKeys(TypeItem item, int sum) {
    if (item != TypeItem::Key) return;
    DataManager::LastLevelGotKey.Set(DataManager::CurrentLevel());
    // Adding stops at the limit of int, so a huge count cannot wrap to a negative one, with which
    // CanOpenMore would refuse every box.
    DataManager::SumCurKey.Set(SaturatingAdd(DataManager::SumCurKey(), sum));
}

void PrizeBoxController::Bind(Fields& fields) {
    fields.Link("listBox", listBox);
    fields.Link("keys", keys);
    fields.Link("btnAds", btnAds);
    fields.Link("btnCollect", btnCollect);
    fields.Link("btnNoAds", btnNoAds);
    fields.Link("slotCurPlayer", slotCurPlayer);
    fields.LinkOwn(group);
}

void PrizeBoxController::SetUp() {
    SetActive(true);
    curNumKeys = DataManager::SumCurKey();
    // Each action holds its own Ref to its box, because it runs long after this loop.
    for (const Ref<PrizeBoxItem>& box : listBox) box->InitView({this, [this, box] { OpenBox(*box); }});
    OfferCharacter();
    StartRoutine(UpdateView(true));
}

void PrizeBoxController::OnCreate() {
    btnAds->onClick.Add(this, &PrizeBoxController::OnClickShowAds);
    btnCollect->onClick.Add(this, &PrizeBoxController::OnClickCollect);
    btnNoAds->onClick.Add(this, &PrizeBoxController::OnClickCollect);
}

void PrizeBoxController::OfferCharacter() {
    const DataPlayer::List candidates = Tables().dataPlayer->lsPrizePlayerCanUnlock();
    slotCurPlayer->Parent()->SetActive(!candidates.empty());
    if (candidates.empty()) return;
    // The last one is saved until it is the only one left.
    const int last = static_cast<int>(candidates.size()) - 1;
    // Until a box has ever been opened, the first candidate is taken without a draw. The same
    // count makes PickRandomAReward look for the character on that first opening.
    playerCanOpened = candidates[DataManager::PrizeNumOpened() > 0 ? Random::Range(0, last) : 0];
    playerCanOpened->menuModel.Create(slotCurPlayer.Get());
}

void PrizeBoxController::OpenBox(PrizeBoxItem& box) {
    if (!CanOpenMore()) return;
    const PrizeBoxDataBase& table = *Tables().prizeBoxDatabase;
    const int numOpenend = DataManager::PrizeNumOpened();
    // The key is spent in storage before the prize is drawn. A video is offered only with no keys
    // left, so its key takes the count from 0 to 1 in memory, and opening a box with it writes 0
    // again.
    DataManager::SumCurKey.Set(--curNumKeys);
    DataManager::PrizeNumOpened.Set(SaturatingAdd(numOpenend, 1));

    // Takes the count from before the increase, so the first opening ever passes 0.
    PrizeBoxReward prize = table.PickRandomAReward(numOpenend);
    // No character is on offer when there was no candidate or this visit's has been won, so the
    // prize is drawn again among the currencies.
    if (prize.itemName == TypeItem::Character && !playerCanOpened) prize = table.PickRandomIgnoreCharactor();
    if (prize.itemName == TypeItem::Character) {
        playerCanOpened->Select();
        // Emptying playerCanOpened sends a later character draw to the currencies above.
        box.SetOpenPlayer(std::exchange(playerCanOpened, nullptr)->ID);
    } else {
        box.SetOpenBox(prize.itemName, prize.value);
        RewardDatabase::Claim(prize.itemName, prize.value, Reason::PrizeBoxEndGame, true);
    }
    StartRoutine(UpdateView(false));
}

bool PrizeBoxController::HasClosedBox() const {
    return std::ranges::any_of(listBox, [](const Ref<PrizeBoxItem>& box) { return !box->IsUnlock(); });
}

Routine PrizeBoxController::UpdateView(bool now) {
    if (!now) co_await Seconds(0.2f);
    // A key from a video is held like any other, and shown like one.
    for (int k = 0; k < std::ssize(keys); ++k) keys[k]->SetActive(k < curNumKeys);
    if (!now) co_await Seconds(0.2f);

    // A running offer would still show btnNoAds after the buttons below have been cleared.
    offer.Stop();
    for (const Ref<Button>& button : {btnAds, btnCollect, btnNoAds}) button->SetActive(false);
    // No button is shown in this case, so the player goes on until the keys or the closed boxes
    // run out.
    if (CanOpenMore() && HasClosedBox()) {
        for (const Ref<PrizeBoxItem>& box : listBox) box->StartBubble();
        co_return;
    }
    for (const Ref<PrizeBoxItem>& box : listBox) box->StopBubble();
    if (HasClosedBox() && numViewAds < kVideosPerVisit && AdmobAds::Instance()->IsLoadedVideoReward()) {
        offer = StartRoutine(OfferVideo());
    } else {
        btnCollect->SetActive(true);
    }
}

Routine PrizeBoxController::OfferVideo() {
    btnAds->SetActive(true);
    co_await Seconds(1.5f);
    btnNoAds->SetActive(true);
}

void PrizeBoxController::OnClickShowAds() {
    PlaySfx(&MusicManager::sfxClickButton);
    AdmobAds::Instance()->ShowVideoReward({this, &PrizeBoxController::AddVideoKey},
                                          {this, [this] { btnCollect->SetActive(true); }}, {},
                                          ActionWatchVideo::Quest_WacthVideo);
}

void PrizeBoxController::AddVideoKey() {
    ++curNumKeys;
    // Counted when the reward arrives, so a video that gives no key does not use up one of the
    // three.
    ++numViewAds;
    StartRoutine(UpdateView(true));
}

void PrizeBoxController::OnClickCollect() {
    // Blocks further taps during the half second before the scene changes, so that Leave is not
    // started twice.
    group->interactable = false;
    PlaySfx(&MusicManager::sfxGetCoin);
    StartRoutine(Leave());
}

Routine PrizeBoxController::Leave() {
    for (const Ref<PrizeBoxItem>& box : listBox) box->FlyUp();
    co_await Seconds(0.5f);
    Context::FadeTo(Context::SceneName::HOME_SCENE);
}

}  // namespace game
