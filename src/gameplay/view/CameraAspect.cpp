#include "core/Prelude.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {

/// On a screen narrower than `defaultAspect` its camera shows more height, and so no less width.
class CameraAspect : public Component {
public:
    void Bind(Fields& fields) override {
        fields.LinkOwn(camera);
        fields.Read("defaultAspect", defaultAspect);
        authoredSize = camera->orthographicSize;
        // Not in `OnCreate`: the scene's root, which is created before this, already aims the camera.
        Fit();
        Screen::Instance().onResize.Add(this, &CameraAspect::Fit);
    }

private:
    void Fit() { camera->orthographicSize = authoredSize * std::max(1.f, defaultAspect / Screen::Instance().Aspect()); }

    Ref<Camera> camera;
    float defaultAspect = 9.f / 16;
    float authoredSize = 0;
};

REGISTER_COMPONENT(CameraAspect);

}  // namespace game
