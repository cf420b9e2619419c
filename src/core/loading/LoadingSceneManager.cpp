/*
 * Shows a progress bar in a scene of its own while the wanted scene loads. The wanted name travels
 * in a static, since the component that reads it is created only after the change to the loading
 * scene. From then on the routine sets `_fillTarget`, `OnFrame` moves the bar towards it, and the
 * routine waits for the bar before it lets the new scene in.
 */
#include "core/loading/LoadingSceneManager.h"

#include "core/text/Localization.h"
#include "core/widgets/TouchEffect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(LoadingSceneManager);

namespace {

// Skips UTF-8 continuation bytes, whose top bits are 10, so the two bytes C3 A9 count as one
// character.
auto CountCharacters(std::string_view utf8) {
    return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; });
}

}  // namespace

void LoadingSceneManager::LoadScene(std::string_view sceneToLoad) {
    _sceneToLoad = std::string{sceneToLoad};
    Scene::Instance().Load(LoadingScreenSceneName);
}

void LoadingSceneManager::Bind(Fields& fields) {
    fields.Link("LoadingText", LoadingText);
    fields.Link("SliderBar", SliderBar);
}

Routine LoadingSceneManager::LoadAsynchronously() {
    LoadingSetup();
    _asyncOperation = Scene::Instance().LoadHeldBack(*_sceneToLoad);
    while (_asyncOperation->Progress() < SceneLoad::kReady) {
        _fillTarget = _asyncOperation->Progress();
        co_await NextFrame();
    }
    _fillTarget = 1;
    // `OnFrame` moves the bar, so a load that is ready at once still shows it filling.
    co_await Until([this] { return SliderBar->value == _fillTarget; });
    LoadingComplete();
    co_await Seconds(LoadCompleteDelay);
    co_await Seconds(ExitFadeDuration);
    _asyncOperation->AllowActivation();
}

void LoadingSceneManager::LoadingSetup() {
    SliderBar->value = 0;
    LoadingText->text = _loadingTextValue;
}

void LoadingSceneManager::OnCreate() { TouchEffect::Show(false); }

void LoadingSceneManager::OnBegin() {
    _loadingTextValue = LoadingText->text;
    // With no name stored there is nothing to load, and the scene just stays up.
    if (!_sceneToLoad->empty()) StartRoutine(LoadAsynchronously());
}

void LoadingSceneManager::OnFrame() {
    _cooldownLoading -= Time::Delta();
    if (_cooldownLoading <= 0) {
        LoadingText->text += '.';
        // After a word of seven letters three dots fit; the fourth makes eleven characters and
        // brings back the bare word.
        if (CountCharacters(LoadingText->text) > 10) LoadingText->text = Localization::Get("LOADING");
        _cooldownLoading = 1;
    }
    SliderBar->value = MoveTowards(SliderBar->value, _fillTarget, Time::Delta() * ProgressBarSpeed);
}

void LoadingSceneManager::OnRemove() { TouchEffect::Show(true); }

}  // namespace game
