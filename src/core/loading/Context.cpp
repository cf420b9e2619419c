/*
 * Starts a change of scene by overlay, loading scene or fade, and reports whether one is under
 * way.
 */
#include "core/loading/Context.h"

#include "core/loading/LoadingBox.h"
#include "core/loading/LoadingSceneManager.h"
#include "core/text/Trim.h"
#include "engine/ui/Fade.h"

namespace game::Context {

void LoadLevelAsyn(std::string_view scene, bool useLoadingScene) {
    Log::Debug("LoadLevelAsyn {}", scene);
    const Ref<LoadingBox> overlay = LoadingBox::Setup();
    // Both ways of loading need the overlay, so without one the request ends here and no load
    // starts.
    if (!overlay) return;
    if (useLoadingScene) {
        overlay->ShowLoading();
        LoadingSceneManager::LoadScene(Trim(scene));
    } else {
        overlay->LoadLevelAsync(scene);
    }
}

void FadeTo(std::string_view scene) { Fade::To(scene, kBlack, 2); }

bool IsChangingScene() { return Fade::IsRunning() || LoadingBox::isLoading || Scene::Instance().IsLoading(); }

}  // namespace game::Context
