#pragma once

#include "core/Singleton.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

/// A ripple wherever the screen is touched, in every scene.
class TouchEffect : public Component, public Singleton<TouchEffect> {
public:
    /// Does nothing when there is none.
    static void Show(bool isActive);

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override { LiveAcrossScenes(); }
    void OnFrame() override;

private:
    Ref<ParticleEmitter> touchEffect;
};

}  // namespace game
