/*
 * Shows the Rescue mode's card, where saved hostages are exchanged for green knives. InitState
 * reads the current exchange and hands it to ShowProgress, which moves the bar from what was last
 * shown and then lets ShowClaimable open or close the claim. Claim pays out, moves on to the next
 * exchange and runs InitState again.
 */
#include "home/modes/HostageBanner.h"

#include "core/app/DataContains.h"
#include "core/audio/MusicManager.h"
#include "core/util/Fraction.h"
#include "core/util/Saturating.h"
#include "core/widgets/Motions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/hostages/DataHostage.h"
#include "home/modes/ModeBox.h"
#include "home/modes/SubMode.h"
#include "home/play/PlayGate.h"
#include "rewards/effects/MoneyEffectController.h"

namespace game {
namespace {

// What the bar and the count last showed, kept between visits so that the next change can start
// from there.
constexpr Stored<float> REMEMBER_VALUE_PROGESS{"remember_value_progess_hostage"};
constexpr Stored<int> REMEMBER_VALUE_HOSTAGE{"remember_value_hostage"};
constexpr Stored<int> kHasClaimed{"Is_Tut_ClaimReward_Hostage"};

constexpr float kCountTime = 0.25f;

// The last row repeats: with 4 rows the step goes up to 3 and then stays at 3.
void AdvanceExchange() {
    const int last = static_cast<int>(Tables().dataHostage->dataClaimGreenKnife.size()) - 1;
    const Stored<int>& step = DataManager::CurrentLevelClaimGreenKnife_Hostage;
    step.Set(std::min(SaturatingAdd(step(), 1), last));
}

}  // namespace

REGISTER_COMPONENT(HostageBanner);

HostageBanner::HostageBanner() : ModeBanner(kRescueMode) {}

void HostageBanner::Bind(Fields& fields) {
    ModeBanner::Bind(fields);
    fields.Link("progessHostageImg", progessHostageImg);
    fields.Link("valueHostageTxt", valueHostageTxt);
    fields.Link("valueGreenKnifeTxt", valueGreenKnifeTxt);
    fields.Link("currentLevelTxt", currentLevelTxt);
    fields.Link("claimBtn", claimBtn);
    fields.Link("rewardObj", rewardObj);
    fields.Link("rewardObjActive", rewardObjActive);
    fields.Link("handTutClaimRewardPlay", handTutClaimRewardPlay);
}

void HostageBanner::Init(ModeBox& owner) {
    // Only a pointer is kept, so the box must outlive its card. Claim uses it, so Init has to run
    // first.
    modeBox = &owner;
    claimBtn->onClick.Add(this, &HostageBanner::Claim);
    playBtn->onClick.Add(this, &HostageBanner::Play);
}

void HostageBanner::InitState() {
    // One hand at a time, and the Endless card's comes first.
    ShowAccess(kEndlessMode.isInMaintenance() || kEndlessMode.tutored() == 1);

    const DataClaimGreenKnifeHostage exchange = DataHostage::GetDataCurrentClaim();
    valueGreenKnifeTxt->text = std::to_string(exchange.numGreenKnifeResult);
    ShowProgress(DataManager::Hostage(), exchange.numHostageRequire);
    currentLevelTxt->text = fmt::format("Level {}", DataManager::CurrentLevelRescue());
    // A cover's striped band would cut through it.
    currentLevelTxt->SetActive(kRescueMode.IsUnlocked() && !kRescueMode.isInMaintenance());
}

void HostageBanner::Claim() {
    // Copied before AdvanceExchange, so that cost, reward and effect all belong to the same
    // exchange. The button can be pressed only when ShowClaimable has found enough hostages.
    const DataClaimGreenKnifeHostage exchange = DataHostage::GetDataCurrentClaim();
    DataManager::AddHostage(SaturatingMultiply(exchange.numHostageRequire, -1));
    DataManager::AddGreenKnife(exchange.numGreenKnifeResult, Reason::HostageClaim);
    AdvanceExchange();
    MoneyEffectController::Instance()->SpawnEffect_FlyUp(Camera::WorldPointOf(claimBtn->GetObject()),
                                                         TypeItem::GreenKnife, exchange.numGreenKnifeResult);
    // Set before InitState, whose redraw would otherwise show the tutorial hand again.
    kHasClaimed.Set(1);

    InitState();
    modeBox->SetUpUIKnifeGreen();
}

void HostageBanner::Play() {
    // Past the last level the player gets a notice and is not charged.
    if (DataManager::CurrentLevelRescue() > DataManager::MaxLevelRescue) {
        PlayGate::ShowNoMoreLevels();
        PlaySfx(&MusicManager::sfxClickButton);
        return;
    }
    PayAndStart(PlayGate::GotoPlayRescue);
}

void HostageBanner::ShowProgress(int hostages, int required) {
    const float fill = Fraction(hostages, required);
    const Callback<int> showCount{
        this, [this, required](int count) { valueHostageTxt->text = fmt::format("{}/{}", count, required); }};
    const Action finish{this, [this, canClaim = hostages >= required] { ShowClaimable(canClaim); }};

    // Tweens of an earlier call would go on writing to the bar, and their completion could enable
    // the claim by outdated numbers.
    Tween::KillAll(*this);
    progessHostageImg->fill = REMEMBER_VALUE_PROGESS();
    // An exact comparison works here because the saved value came from the same Fraction
    // calculation. With nothing to animate, the final state is shown at once.
    if (progessHostageImg->fill == fill) {
        showCount(hostages);
        finish();
        return;
    }

    // The claim stays closed until the bar arrives. With 2 of 10 last shown and 4 hostages now,
    // the bar runs from 0.2 to 0.4 and the text from 2/10 to 4/10; finish then keeps it closed, as
    // 4 < 10.
    ShowClaimable(false);
    Tween::Field(*this, progessHostageImg->fill, fill, kCountTime).OnComplete(finish);
    Tween::Count(REMEMBER_VALUE_HOSTAGE(), hostages, kCountTime, showCount);
    // Saved at once instead of on completion, so an interrupted animation is not replayed.
    REMEMBER_VALUE_PROGESS.Set(fill);
    REMEMBER_VALUE_HOSTAGE.Set(hostages);
}

void HostageBanner::ShowClaimable(bool canClaim) {
    claimBtn->interactable = canClaim;
    rewardObjActive->SetActive(canClaim);
    // The hand points at the claim only until the first one has been made.
    handTutClaimRewardPlay->SetActive(canClaim && kHasClaimed() == 0);
    RestOrPulse(*rewardObj, canClaim, 0.9f, 1.1f, 0.25f);
}

}  // namespace game
