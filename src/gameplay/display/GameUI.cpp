/*
 * Shows the state of a level: the counters for enemies and hostages, the level number, the
 * tutorial hand, the victory animation and a panel that covers the screen for a change behind it.
 * `Init` picks what the game mode needs and reads the totals from `GamePlayController`, so those
 * must be set before it. Later calls only update single parts, and the buttons lead to a pause, a
 * reload of the scene or the end of the run.
 */
#include "gameplay/display/GameUI.h"

#include "core/app/GameController.h"
#include "core/data/DataManager.h"
#include "core/loading/Context.h"
#include "core/util/Helper.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/display/PauseBox.h"
#include "gameplay/display/ProgessRewardEnless.h"
#include "gameplay/scene/GamePlayController.h"
#include "home/boosts/BootsEnlessBox.h"
#include "home/offers/PackShowEndGameController.h"

namespace game {
namespace {

void ShowCount(Text& label, Object& counter, int done, int all) {
    // Counts down what is left: 2 done of 5 shows 3/5.
    label.text = fmt::format("{}/{}", all - done, all);
    // Nothing done means the counter is being set up, which should not make it jump.
    if (done == 0) return;
    // Two kills in quick succession would otherwise leave two tweens on one scale.
    Tween::KillAll(counter);
    counter.SetScale(1.15f);
    Tween::Scale(counter, 1, 0.3f);
}

}  // namespace

REGISTER_COMPONENT(GameUI);

void GameUI::Bind(Fields& fields) {
    fields.Link("targerObj", targerObj);
    fields.Link("txtTarget", txtTarget);
    fields.Link("levelTxt", levelTxt);
    fields.Link("panelFake", panelFake);
    fields.Link("targerRescueObj", targerRescueObj);
    fields.Link("targerRescueTxt", targerRescueTxt);
    fields.Link("handTut", handTut);
    fields.Link("winAnims", winAnims);
    fields.Link("pauseBtn", pauseBtn);
    fields.Link("resetBtn", resetBtn);
    fields.LinkOptional("packShowController", packShowController);
}

void GameUI::Init() {
    const GameMode mode = GameController::Instance()->gameMode;
    const bool isRescue = mode == GameMode::Rescue;
    const bool isEndless = mode == GameMode::Endless;

    DisableHandTut();
    // Both counters are filled in every mode, and only one of them is shown.
    SetTxtTarget(0);
    SetTxtResuce(0);
    targerObj->SetActive(!isRescue);
    targerRescueObj->SetActive(isRescue);
    levelTxt->text =
        fmt::format("Level {}", isRescue ? DataManager::CurrentLevelRescue() : DataManager::CurrentLevel());
    levelTxt->SetActive(!isEndless);
    GamePlayController::Instance()->progessRewardEnless->SetActiveContent(isEndless);
}

void GameUI::SetTxtTarget(int numEnemyDie) {
    ShowCount(*txtTarget, *targerObj, numEnemyDie, GamePlayController::Instance()->countAllEnemy);
}

void GameUI::SetTxtResuce(int numRescue) {
    ShowCount(*targerRescueTxt, *targerRescueObj, numRescue, GamePlayController::Instance()->countAllHostage);
}

void GameUI::ShowHandTut(Vec2 pos) {
    // Kept as a place in the world. `OnLateFrame` converts it again each frame, so the hand stays
    // on its target when the camera moves.
    handTarget = pos;
    handTut->SetActive(true);
}

void GameUI::SetActiveEnless(bool isActive, int currentRank) {
    if (!isActive || currentRank < 0) return;
    winAnims->SetActive(true);
    // Rank 0 plays Victory_3, rank 1 Victory_2, and rank 2 or higher Victory_1. A negative rank
    // has returned above.
    winAnims->Play(fmt::format("Victory_{}", 3 - std::min(currentRank, 2)), 1);
}

void GameUI::ShowPanelFake(const Action& actionMiddle) {
    panelFake->SetActive(true);
    panelFake->color.a = 0;
    Tween::KillAll(*panelFake);
    // `actionMiddle` runs once the panel is opaque, so what it changes is not seen.
    Tween::Fade(*panelFake, 1, kFadeTime).OnComplete(actionMiddle);
}

void GameUI::HidePanelFake() {
    // Drops a fade-in that is still running, which would work against this one.
    Tween::KillAll(*panelFake);
    Tween::Fade(*panelFake, 0, kFadeTime).OnComplete(this, [this] { panelFake->SetActive(false); });
}

void GameUI::ShowPanelFake(float seconds) {
    // The empty action selects the other overload. `seconds` counts from the start of the fade-in,
    // so it includes `kFadeTime`.
    ShowPanelFake(Action{});
    StartRoutine(Helper::StartAction({this, &GameUI::HidePanelFake}, seconds));
}

void GameUI::PauseEnlessMode() {
    Time::SetScale(0);
    // Time stands still until the first action sets it going again. The last argument tells the
    // box whether this is an Endless run, as the button serves the other modes too.
    PauseBox::Setup()->Show({this, [] { Time::SetScale(1); }}, {this, &GameUI::LeaveEndlessRun},
                            GameController::Instance()->gameMode == GameMode::Endless);
}

void GameUI::btnReset() { Fade::To(Context::SceneName::PLAY_SCENE, Color::Hex(0x808080), 2); }

void GameUI::OnCreate() {
    pauseBtn->onClick.Add(this, &GameUI::PauseEnlessMode);
    resetBtn->onClick.Add(this, &GameUI::btnReset);
}

void GameUI::OnLateFrame() {
    if (handTut->IsActive()) handTut->SetPosition(Camera::WorldToScreen(handTarget));
}

void GameUI::OnDeactivate() {
    // A fade cut off here would otherwise leave the panel half visible at the next activation.
    Tween::KillAll(*panelFake);
    panelFake->SetActive(false);
}

void GameUI::LeaveEndlessRun() {
    PauseBox::Setup()->Close();
    SetActive(false);
    GamePlayController::Instance()->boostEnlessBox->Close();
    GamePlayController::Instance()->ExitEnless();
}

}  // namespace game
