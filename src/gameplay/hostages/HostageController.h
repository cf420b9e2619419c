#pragma once

#include "core/Prelude.h"

namespace engine {
class Image;
class Line;
class Skeleton;
}  // namespace engine

namespace game {

/// A captive of a Rescue level, whom the player frees by staying close for a moment.
class HostageController : public Component {
public:
    /// On the first Rescue level, puts the hand under the first hostage who still waits.
    static void PointAtNextHostage();

    void Bind(Fields& fields) override;

    void Init();
    /// Does nothing for one who is already free.
    void WasRescued();
    void CreateItemDiamonds(int num) const;

    Vec2 Position() const { return GetObject().Position(); }

    float radiusRescue = 1.5f;
    float timeRescue = 1.55f;
    bool isResuceDone = false;

protected:
    void OnFrame() override;

private:
    void Rescueding(Vec2 posPlayer);
    void CancelRescue();
    void OnPlayerRespawn();
    Routine Rescue();
    void PushEventRescue() const;

    /// Its row in the hostage table.
    int ID_Hostage = 0;
    Ref<Skeleton> dragonCtr;
    Ref<Image> circleImg;
    Ref<Line> lineRenderer;
    Ref<Object> helpTxt;
    /// How long the player has been close.
    float timerResuce = 0;
};

}  // namespace game
