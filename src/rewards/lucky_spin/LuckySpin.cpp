/*
 * Runs the wheel from a button press to the payout. The three spin buttons meet in MakeRotation,
 * which draws a row, stores the prize, starts the disk and counts the spin. Reveal follows when
 * the tween completes, then ClaimFinish, which either gives the buttons back or goes on to
 * OpenChest. Leaving is locked from MakeRotation to Reveal, while the spin buttons stay off until
 * ClaimFinish or the chest's callback. The spin count lives in DataManager and the prize copy is
 * static, so neither belongs to one instance of the box.
 */
#include "rewards/lucky_spin/LuckySpin.h"

#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/popups/BaseScenes.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "core/util/Fraction.h"
#include "core/util/Helper.h"
#include "core/util/Saturating.h"
#include "core/widgets/Motions.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/characters/CharacterStage.h"
#include "home/characters/DataPlayer.h"
#include "home/shop/InappBox.h"
#include "rewards/chests/ItemChestReward.h"
#include "rewards/chests/OpenChestController.h"
#include "rewards/effects/MoneyEffectController.h"
#include "rewards/lucky_spin/ItemSpin.h"
#include "rewards/lucky_spin/SpinAllowance.h"
#include "rewards/lucky_spin/WheelShow.h"
#include "rewards/popup/PopupRewardBase.h"
#include "services/ads/AdmobAds.h"
#include "services/remote/Remote.h"

namespace game {

REGISTER_COMPONENT(LuckySpin);

namespace {

constexpr Remote<int> kGemsPerSpin{"lucky_spin_gem_require_spin", 2};
// Both the threshold for the chest and the divisor of the progress bar.
constexpr RemoteDivisor<int> kSpinsPerChest{"num_spin_open_chest", 5};
constexpr float kChestDelay = 0.3f;

const DataPlayerModle& WheelCharacter() { return *Tables().dataPlayer->GetPlayerLuckySpin(); }

}  // namespace

Ref<LuckySpin> LuckySpin::Setup() { return CreateAndActivate(instance, PathTemplates::LUCKY_SPIN); }

bool LuckySpin::UnlockNewCharacter() { return WheelCharacter().IsOwned(); }

void LuckySpin::KeepWhatIsOwed() {
    // With the default of 5, a stored 4 returns here and a stored 5 pays. The count is reset
    // before the grant, so a second call finds nothing owed.
    if (DataManager::LuckySpinAccumulationSpin() < kSpinsPerChest()) return;
    Log::Debug("The last run ended before the wheel's chest opened, and it is granted now");
    const Reward& row = Prizes().PickRandomRewardChest();
    DataManager::LuckySpinAccumulationSpin.Set(0);
    GrantChestItem(row.item, row.amount);
}

void LuckySpin::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("diskRotation", diskRotation);
    fields.Link("lightingItem", lightingItem);
    fields.Link("wheelShow", wheelShow);
    fields.Link("itmCharacter", itmCharacter);
    fields.Link("itmGem", itmGem);
    fields.Link("txtSumItem", txtSumItem);

    fields.Link("gBtns", gBtns);
    fields.Link("btnFree", btnFree);
    fields.Link("btnAds", btnAds);
    fields.Link("btnGem", btnGem);
    fields.Link("closeBtn", closeBtn);
    fields.Link("txtTurnFree", txtTurnFree);
    fields.Link("txtTurnAds", txtTurnAds);
    fields.Link("txtGemPrice", txtGemPrice);
    fields.Link("txtRestTimeFree", txtRestTimeFree);
    fields.Link("txtResetTimeAds", txtResetTimeAds);
    fields.Link("sliTimesSpin", sliTimesSpin);
    fields.Link("txtAccumulate", txtAccumulate);
}

void LuckySpin::RotaFree() {
    MakeRotation();
    SpinAllowance::UseFreeSpin();
    PlaySfx(&MusicManager::sfxClickButton);
}

void LuckySpin::RoteAds() {
    PlaySfx(&MusicManager::sfxClickButton);
    // The spin and the use of the allowance both sit in the callback handed to the ad, so pressing
    // the button alone costs no video.
    const auto spin = [this] {
        MakeRotation();
        SpinAllowance::UseVideo();
    };
    AdmobAds::Instance()->ShowVideoReward({this, spin}, {}, {}, ActionWatchVideo::SpinADS);
}

void LuckySpin::RotaGem() {
    // Exactly the price is enough: at the default of 2, a balance of 2 spins and a balance of 1
    // opens InappBox.
    if (DataManager::Gem() < kGemsPerSpin()) {
        InappBox::Setup(TypeItem::Gem)->Show();
    } else {
        // The change is signed, so a price of 2 becomes -2. The multiplication saturates, so no
        // remote price can overflow it.
        const int change = SaturatingMultiply(kGemsPerSpin(), -1);
        DataManager::AddGem(change, true);
        MoneyEffectController::Instance()->SpawnEffect_FlyUp(Camera::WorldPointOf(btnGem->GetObject()), TypeItem::Gem,
                                                             change);
        MakeRotation();
    }
    PlaySfx(&MusicManager::sfxClickButton);
}

void LuckySpin::OnCreate() {
    itemSpins = GetObject().GetAllInChildren<ItemSpin>();
    btnFree->onClick.Add(this, &LuckySpin::RotaFree);
    btnAds->onClick.Add(this, &LuckySpin::RoteAds);
    btnGem->onClick.Add(this, &LuckySpin::RotaGem);
}

void LuckySpin::OnDeactivate() {
    // The lock would outlive the scene.
    if (rotation.IsAlive()) SetLocked(false);
    BaseBox::OnDeactivate();
}

void LuckySpin::DoAppear() {
    BaseBox::DoAppear();
    UpdateUI();
    UpdateAccumulation();
    lightingItem->SetActive(false);
    DataManager::IsTutedWheel.Set(1);
}

void LuckySpin::ActionDoOff() {
    ScaleOut();
    PlaySfx(&MusicManager::sfxClickButton);
}

LuckySpinDataBase& LuckySpin::Prizes() {
    std::optional<LuckySpinDataBase>& copy = *prizes;
    // Copied on first use and then kept, because FilterReward writes to the rows.
    if (!copy) copy = *Tables().luckySpinDataBase;
    return *copy;
}

// Changes the row in place, and the copy keeps the change: once converted, the row holds gems on
// later draws and the first test returns at once. It takes the amount of the first gem row, so
// GetGemReward gives the same answer even if the converted row now comes first.
void LuckySpin::FilterReward(Reward& row) {
    if (row.item != TypeItem::Character) return;
    if (UnlockNewCharacter()) {
        row.amount = Prizes().GetGemReward()->amount;
        row.item = TypeItem::Gem;
    } else {
        row.amount = WheelCharacter().ID;
    }
}

void LuckySpin::AddReward(const Reward& prize) {
    switch (prize.item) {
        case TypeItem::Coin:
        case TypeItem::Gem:
        case TypeItem::Energy:
        case TypeItem::Stealthy:
        case TypeItem::Drone:
        // The false holds back COIN_GEM_CHANGE, as the prize is stored before the disk has turned.
        // ClaimFinish posts it.
        case TypeItem::Crazy: RewardDatabase::Claim(prize.item, prize.amount, Reason::LuckySpin, false); break;
        case TypeItem::Character:
            WheelCharacter().Select();
            PostEvent(EventID::SELECT_PLAYER);
            PostEvent(EventID::RELOAD_PLAYER_BOX);  // The character shop may be open beneath the wheel.
            break;
        default: break;  // The wheel pays nothing else.
    }
}

// Rewrites the label about once a second until the due time. If that time has already come, the
// loop is skipped and done runs without a wait.
Routine LuckySpin::CountDown(Ref<Text> label, DateTime due, Action done) {
    while (Steadwick::Now() < due) {
        TimeManager::ShowTime(*label, TimeManager::CaculateTime(Steadwick::Now(), due));
        co_await Seconds(1);
    }
    done();
}

void LuckySpin::MakeRotation() {
    SetLocked(true);
    SetVisibleGroupButtons(false);

    Reward& row = Prizes().PickRandomReward();
    // The cell is found before FilterReward can turn a character into gems, so the disk stops at
    // the cell of the row as drawn. AddReward comes after the filter, so what is stored is what
    // Reveal shows.
    const Ref<ItemSpin> cell = CellOf(row);
    FilterReward(row);
    AddReward(row);

    // A row that no cell shows has nothing to turn to, and is revealed at once.
    rotation.Kill();
    if (cell) {
        // Lifts a negative angle into range: -1665 leaves -225, and adding 360 gives 135. The fmod
        // below drops the extra turn again when the angle was positive.
        const float from = std::fmod(diskRotation->LocalRotation(), 360.f) + 360;
        // The cell's angle less five whole turns. From 0 to cell 3 the disk turns 135 - 1800 =
        // -1665 and rests at 135; from there to cell 1 it turns 45 - 1800 - 135 = -1890 and rests
        // at 45, modulo 360.
        const float to = static_cast<float>(cell->Id()) * ItemSpin::kDegrees - SUM_ROUND * 360;
        rotation = Tween::RotateBy(*diskRotation, to - std::fmod(from, 360.f), TIME_ROTATION).With(Ease::InOutQuart);
    } else {
        rotation = Tween::Wait(*diskRotation, 0);
    }
    // The prize is captured by value, since row refers into the shared copy, where FilterReward
    // can change it.
    rotation.OnComplete(this, [this, prize = row, cell] { Reveal(prize, cell); });

    lightingItem->SetActive(false);
    // Counted as the spin starts, so a run that ends before the reveal leaves a full count for
    // KeepWhatIsOwed.
    DataManager::LuckySpinAccumulationSpin.Set(SaturatingAdd(DataManager::LuckySpinAccumulationSpin(), 1));
    UpdateAccumulation();
}

// The last match wins when several cells show the same item and amount.
Ref<ItemSpin> LuckySpin::CellOf(const Reward& row) const {
    Ref<ItemSpin> last;
    for (const Ref<ItemSpin>& cell : itemSpins) {
        if (cell->Shows(row)) last = cell;
    }
    return last;
}

void LuckySpin::Reveal(const Reward& prize, Ref<ItemSpin> cell) {
    SetLocked(false);
    // The prize is already stored. The action passed here stores it once more if it runs, and the
    // flag before it is false for a character.
    PopupRewardBase::Setup()->Show({{.type = prize.item, .amount = prize.amount}}, {this, &LuckySpin::ClaimFinish},
                                   prize.item != TypeItem::Character, {this, [prize] { AddReward(prize); }},
                                   ActionWatchVideo::X2VQMM);
    wheelShow->Celebrate();
    if (!cell) return;
    lightingItem->SetPosition(cell->GetObject().Position());
    lightingItem->SetRotation(cell->GetObject().Rotation());
    lightingItem->SetActive(true);
}

void LuckySpin::ClaimFinish() {
    // The count includes this spin: at the default of 5, the spin that starts at 4 leads to the
    // chest.
    if (DataManager::LuckySpinAccumulationSpin() >= kSpinsPerChest()) {
        // On a timer, which closing the wheel does not stop: only the chest gives the buttons back.
        Helper::StartActionOnTimer({this, &LuckySpin::OpenChest}, kChestDelay);
    } else {
        SetVisibleGroupButtons(true);
    }
    PostEvent(EventID::COIN_GEM_CHANGE);
    UpdateUI();
}

void LuckySpin::OpenChest() {
    // Until this runs, the spin buttons stay off and the bar still shows the full count, although
    // the stored one is already zero.
    const auto startOver = [this] {
        SetVisibleGroupButtons(true);
        UpdateAccumulation();
    };
    const Reward& row = Prizes().PickRandomRewardChest();
    // Spent as the chest is stored, so that a chest that a crash leaves unclaimed is paid once, at the next start.
    DataManager::LuckySpinAccumulationSpin.Set(0);
    OpenChestController::Setup()->OpenChest({{row.item, row.amount, row.weight}}, 0, {this, startOver});
}

// The escape lock belongs to BaseScenes and not to this box, so each lock needs its release, in
// Reveal or, if the turn is cut short, in OnDeactivate.
void LuckySpin::SetLocked(bool isLocked) {
    BaseScenes::isLockEscape = isLocked;
    closeBtn->interactable = !isLocked;
}

void LuckySpin::SetVisibleGroupButtons(bool isVisible) {
    gBtns->alpha = isVisible ? 1 : 0.5f;
    gBtns->interactable = isVisible;
}

void LuckySpin::UpdateUI() {
    closeBtn->interactable = true;
    // Old countdowns stop first, or two routines would write to one label.
    corColDownFreeSpin.Stop();
    corColDownAds.Stop();

    const std::optional<DateTime> freeDue = SpinAllowance::FreeSpinDue();
    ShowFreeSpin(!freeDue);
    if (freeDue) {
        corColDownFreeSpin = StartRoutine(CountDown(txtRestTimeFree, *freeDue, {this, [this] { ShowFreeSpin(true); }}));
    }

    // This may start a new turn, so it must run before ShowVideoSpins reads how many videos are
    // left.
    const std::optional<DateTime> videosDue = SpinAllowance::RenewVideos();
    ShowVideoSpins(!videosDue);
    if (videosDue) {
        const auto renew = [this] {
            SpinAllowance::StartVideoTurn();
            ShowVideoSpins(true);
        };
        corColDownAds = StartRoutine(CountDown(txtResetTimeAds, *videosDue, {this, renew}));
    }

    txtGemPrice->text = std::to_string(kGemsPerSpin());
    ShowCharacterCell();
}

void LuckySpin::ShowFreeSpin(bool isReady) {
    btnFree->interactable = isReady;
    txtRestTimeFree->SetActive(!isReady);
    txtTurnFree->text = isReady ? "1/1" : "0/1";
}

void LuckySpin::ShowVideoSpins(bool isReady) {
    btnAds->interactable = isReady;
    RestOrPulse(btnAds->GetObject(), isReady, 1, 1.2f, 0.3f);
    txtResetTimeAds->SetActive(!isReady);
    txtTurnAds->text = fmt::format("{}/{}", SpinAllowance::VideosLeft(), SpinAllowance::VideosPerTurn());
}

void LuckySpin::ShowCharacterCell() {
    const bool isOwned = UnlockNewCharacter();
    itmCharacter->Show(WheelCharacter().ID);
    itmCharacter->SetActive(!isOwned);
    itmGem->SetActive(isOwned);
    txtSumItem->SetActive(isOwned);
    txtSumItem->text = std::to_string(Prizes().GetGemReward()->amount);
}

void LuckySpin::UpdateAccumulation() {
    const int spins = DataManager::LuckySpinAccumulationSpin();
    // Stops the earlier tween so that only one drives the fill. The clamp matters when the
    // threshold drops below the count: 7 of 5 fills the bar, while the text still reads 7/5.
    Tween::KillAll(*sliTimesSpin);
    Tween::Field(*sliTimesSpin, sliTimesSpin->fill, std::clamp(Fraction(spins, kSpinsPerChest()), 0.f, 1.f), 0.3f);
    txtAccumulate->text = fmt::format("{}/{}", spins, kSpinsPerChest());
}

}  // namespace game
