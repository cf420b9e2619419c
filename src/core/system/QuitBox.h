#pragma once

#include "core/popups/ShrinkingBox.h"

namespace game {

/// Asks whether to leave the game.
class QuitBox : public ShrinkingBox {
public:
    static Ref<QuitBox> Setup();

    void Bind(Fields& fields) override;

protected:
    void OnBegin() override;

private:
    static inline Ref<QuitBox> instance;

    Ref<Button> yesBtn;
    Ref<Button> noBtn;
};

}  // namespace game
