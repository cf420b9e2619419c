#pragma once

#include "core/Prelude.h"

namespace game {

/// A coin piece. It is only a show: coins are counted where they are earned.
class ItemDiamond : public Component {
public:
    /// A flying piece sets off for the player after a moment; any other stays where it lies.
    void SetItem(bool isFlying, bool inTutorial);

protected:
    void OnFrame() override;
    void OnContactEnter(Object& other) override { OnContactStay(other); }
    void OnContactStay(Object& other) override;
    void OnDeactivate() override;

private:
    Routine TakeOff();

    Ref<Object> target;
    bool isTutorial = false;
    bool isMoveToPlayer = false;
};

}  // namespace game
