/*
 * Declares the loading scene's component, with hooks that a subclass can override around the load.
 */
#pragma once

#include "core/Prelude.h"
#include "engine/scene/Scene.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The root of the scene that shows a progress bar between two others.
class LoadingSceneManager : public Component {
public:
    static constexpr std::string_view LoadingScreenSceneName = "LoadingScreen";

    static void LoadScene(std::string_view sceneToLoad);

    void Bind(Fields& fields) override;

protected:
    virtual Routine LoadAsynchronously();
    virtual void LoadingSetup();
    // Called when the bar is full, before the two closing delays and the activation.
    virtual void LoadingComplete() {}

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnRemove() override;

private:
    // In bar lengths per second: from empty to full takes at least half a second.
    static constexpr float ProgressBarSpeed = 2;
    static constexpr float ExitFadeDuration = 0.2f;
    static constexpr float LoadCompleteDelay = 0.5f;

    // Static, because it is set before the component that reads it exists.
    static inline Static<std::string> _sceneToLoad;

    Ref<Text> LoadingText;
    Ref<Slider> SliderBar;
    Ref<SceneLoad> _asyncOperation;
    std::string _loadingTextValue;
    float _fillTarget = 0;
    // Seconds until the next dot. Starting at 0, it adds one on the first frame.
    float _cooldownLoading = 0;
};

}  // namespace game
