/*
 * Hands the first scene's name to the scene singleton's loader.
 */
#include "app/Launch.h"

#include "core/loading/Context.h"
#include "engine/scene/Scene.h"

namespace game {

void Launch() { engine::Scene::Instance().Load(Context::SceneName::FIRST_SCENE); }

}  // namespace game
