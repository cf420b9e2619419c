/*
 * Loads a scene behind an overlay while the old scene still stands. The new scene is held back
 * until its progress reaches `kReady`, then let in. The static `isLoading` spans the whole load
 * and turns away a second request.
 */
#include "core/loading/LoadingBox.h"

#include "core/app/PathTemplates.h"
#include "core/widgets/TouchEffect.h"
#include "engine/input/Input.h"

namespace game {

REGISTER_COMPONENT(LoadingBox);

Ref<LoadingBox> LoadingBox::Setup() {
    if (!instance) instance = Template{PathTemplates::LOADING_BOX}.Create<LoadingBox>();
    return instance;
}

void LoadingBox::DestroyLoading() {
    instance = nullptr;
    GetObject().Remove();
}

void LoadingBox::LoadLevelAsync(std::string_view sceneToLoad) {
    if (isLoading) return;
    ShowLoading();
    // The routine outlives this call, so it gets its own copy of the name instead of the caller's
    // view.
    StartRoutine(LoadAsynchronously(std::string{sceneToLoad}));
}

Routine LoadingBox::LoadAsynchronously(std::string sceneToLoad) {
    isLoading = true;
    _asyncOperation = Scene::Instance().LoadHeldBack(sceneToLoad);
    co_await Until([this] { return !_asyncOperation || _asyncOperation->Progress() >= SceneLoad::kReady; });
    if (_asyncOperation) _asyncOperation->AllowActivation();
    co_await Until([this] { return !_asyncOperation; });
    isLoading = false;
}

void LoadingBox::OnCreate() {
    Input::Instance().BlockWhileLive(*this);
    TouchEffect::Show(false);
}

void LoadingBox::OnRemove() {
    // The overlay may go before the routine reaches its last line. Left set, the flag would make
    // `LoadLevelAsync` ignore later requests.
    isLoading = false;
    TouchEffect::Show(true);
}

}  // namespace game
