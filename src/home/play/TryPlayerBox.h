#pragma once

#include "core/popups/BaseBox.h"

namespace engine {
class Text;
}

namespace game {

class CharacterStage;

/// Offers a character for the level that is about to start. However the box is left, the level starts.
class TryPlayerBox : public BaseBox {
public:
    static Ref<TryPlayerBox> Setup();

    void Bind(Fields& fields) override;

    using BaseBox::Show;
    /// `start` runs once, with the character that the player has chosen.
    void Show(int idPlayer, const Callback<int>& start);

protected:
    void OnCreate() override;
    void ActionDoOff() override { Go(false); }

private:
    void OnClickTry();
    void Go(bool isTrying);

    static inline Ref<TryPlayerBox> instance;

    Ref<CharacterStage> tfPlayer;
    Ref<Text> nameTxt;
    Ref<Button> tryBtn;
    Ref<Button> lateBtn;
    Callback<int> actionGo;
    int idPlayerTry = 0;
};

}  // namespace game
