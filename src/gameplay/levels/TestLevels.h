#pragma once

#include "core/popups/ShrinkingBox.h"
#include "core/types/GameMode.h"

namespace engine {
class Button;
}

namespace game {

/// The level picker, for whoever makes levels: `--debug` puts a button for it on the home screen.
class TestLevels : public ShrinkingBox {
public:
    static Ref<TestLevels> Setup();

    void Bind(Fields& fields) override;

    /// Lists the levels of that mode. Endless has none to pick from.
    void LoadData(GameMode gameMode);

protected:
    void OnCreate() override;

private:
    static void ItemClick(int id, GameMode gameMode);

    static inline Ref<TestLevels> instance;

    Ref<Object> lsItems;
    Ref<Button> missionBtn;
    Ref<Button> rescueBtn;
};

}  // namespace game
