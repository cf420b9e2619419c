/*
 * Covers the screen with one quad, changes the scene behind it and uncovers it again. The quad's
 * object is kept across scenes because the coroutine that runs on it has to outlive the scene it
 * started in. That object is also the only state: a fade counts as running until ChangeScene
 * removes it.
 */
#include "engine/ui/Fade.h"

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/render/Visual.h"
#include "engine/scene/Scene.h"

namespace engine::Fade {
namespace {

constexpr int kOverEverything = 30000;

class Curtain : public Visual {
public:
    void Draw(Painter& painter) const override { painter.DrawQuad(nullptr, GetObject().Box(), {}); }

    Routine ChangeScene(std::string scene, float speed) {
        // The speed has to be above 0, or alpha never reaches 1 and the scene is not loaded. A
        // speed of 2 takes half a second each way.
        while (color.a < 1) {
            co_await NextFrame();
            Approach(1, speed);
        }
        Scene::Instance().Load(scene);
        // The curtain stays opaque until loading has ended, so a half-built scene is not
        // uncovered.
        co_await Until([] { return !Scene::Instance().IsLoading(); });
        while (color.a > 0) {
            co_await NextFrame();
            Approach(0, speed);
        }
        GetObject().Remove();
    }

private:
    void Approach(float alpha, float speed) { color.a = MoveTowards(color.a, alpha, speed * Time::UnscaledDelta()); }
};

Ref<Curtain> curtain;

}  // namespace

void To(std::string_view scene, Color color, float speed) {
    if (IsRunning()) return;
    const Ref<Object> object = Scene::Instance().CreateObject("Fade");
    if (!object) return;
    Scene::Instance().KeepAcrossScenes(*object);
    object->Add<Canvas>().SetSortingOrder(kOverEverything);

    curtain = &object->Add<Curtain>();
    curtain->color = color.WithAlpha(0);
    Input::Instance().BlockWhileLive(*curtain);
    curtain->StartRoutine(curtain->ChangeScene(std::string{scene}, speed));
}

bool IsRunning() { return static_cast<bool>(curtain); }

}  // namespace engine::Fade
