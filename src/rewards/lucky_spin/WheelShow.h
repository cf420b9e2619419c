#pragma once

#include "core/Prelude.h"

namespace engine {
class Image;
}

namespace game {

/// The fairground around the disk: the rim's lights, the pointer that its pegs flick, and the celebration.
class WheelShow : public Component {
public:
    void Bind(Fields& fields) override;

    void Celebrate();

protected:
    void OnFrame() override;
    void OnDeactivate() override;

private:
    int CellUnderPointer() const;
    void Flick();
    void ShowLights();

    Ref<Object> disk;
    Ref<Object> pointer;
    Ref<Object> confetti;
    std::vector<Ref<Image>> lights;

    int cell = 0;
    /// How many lamps the chase has moved on. Every peg pushes it, so that it races and slows with the disk.
    float chase = 0;
    float flashSecondsLeft = 0;
};

}  // namespace game
