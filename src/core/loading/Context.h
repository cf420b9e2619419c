#pragma once

#include <string_view>

namespace game::Context {

namespace SceneName {

/// Holds what lives for the whole run, and is never loaded again.
constexpr std::string_view FIRST_SCENE = "Boot";
constexpr std::string_view HOME_SCENE = "MainHome";
constexpr std::string_view PLAY_SCENE = "Games";
constexpr std::string_view TUTORIAL_SCENE = "Tutorial";

}  // namespace SceneName

/// Loads a scene behind the overlay, or by way of the loading scene with its progress bar.
void LoadLevelAsyn(std::string_view scene, bool useLoadingScene);

/// The change of scene that buttons make: through black, at speed 2. Ignored while a fade runs.
void FadeTo(std::string_view scene);

/// Whether a change of scene is under way, by either means.
bool IsChangingScene();

}  // namespace game::Context
