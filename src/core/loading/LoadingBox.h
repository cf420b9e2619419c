#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scene.h"

namespace game {

/// The overlay behind which a scene loads. It belongs to the old scene and goes with it.
class LoadingBox : public Component {
public:
    /// Does not show it. Empty in a scene that is being torn down.
    static Ref<LoadingBox> Setup();

    void ShowLoading() { SetActive(true); }
    void HideLoading() { SetActive(false); }
    void DestroyLoading();

    /// Ignored while a load runs.
    void LoadLevelAsync(std::string_view sceneToLoad);

    static inline Static<bool> isLoading;

protected:
    virtual Routine LoadAsynchronously(std::string sceneToLoad);

    void OnCreate() override;
    void OnRemove() override;

private:
    static inline Ref<LoadingBox> instance;

    Ref<SceneLoad> _asyncOperation;
};

}  // namespace game
