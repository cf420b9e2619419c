#pragma once

#include "core/Prelude.h"

namespace engine {
class Button;
class Image;
class Skeleton;
class Text;
}  // namespace engine

namespace game {

class PackShowEndGameController;

/// What is shown over a level: the count of what is left to do, the level's name and the buttons.
class GameUI : public Component {
public:
    /// How long the curtain between two Endless levels takes each way.
    static constexpr float kFadeTime = 0.25f;

    void Bind(Fields& fields) override;

    /// For each level, once the controller has counted its guards and hostages.
    void Init();

    void SetTxtTarget(int numEnemyDie);
    void SetTxtResuce(int numRescue);

    /// The hand stays on this point of the world.
    void ShowHandTut(Vec2 pos);
    void DisableHandTut() { handTut->SetActive(false); }

    /// The cheer for a cleared Endless level, which grows with the tiers reached.
    void SetActiveEnless(bool isActive, int currentRank);

    /// Fades to black, then acts, and stays black until `HidePanelFake`.
    void ShowPanelFake(const Action& actionMiddle);
    void HidePanelFake();
    /// The same for a fixed time.
    void ShowPanelFake(float seconds);

    void PauseEnlessMode();
    void btnReset();

    /// A scene may have none.
    Ref<PackShowEndGameController> packShowController;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDeactivate() override;

private:
    void LeaveEndlessRun();

    Ref<Object> targerObj;
    Ref<Text> txtTarget;
    Ref<Text> levelTxt;
    Ref<Image> panelFake;
    Ref<Object> targerRescueObj;
    Ref<Text> targerRescueTxt;
    Ref<Object> handTut;
    Ref<Skeleton> winAnims;
    Ref<Button> pauseBtn;
    Ref<Button> resetBtn;

    Vec2 handTarget;
};

}  // namespace game
