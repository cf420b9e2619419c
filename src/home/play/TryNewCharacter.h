#pragma once

#include "core/popups/ShrinkingBox.h"

namespace game {

class CharacterStage;

/// Presents the starter pack's character. Whoever opens it says what trying it means.
class TryNewCharacter : public ShrinkingBox {
public:
    static Ref<TryNewCharacter> Setup();

    void Bind(Fields& fields) override;

    void SetActionButtonTry(const Action& act) { actBtnTry = act; }

protected:
    void OnStart() override;
    void ActionDoOff() override;

private:
    static inline Ref<TryNewCharacter> instance;

    Ref<Button> btnTryNow;
    Ref<CharacterStage> slotCharater;
    Action actBtnTry;
};

}  // namespace game
