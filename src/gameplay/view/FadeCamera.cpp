#include "core/Prelude.h"

namespace game {

/// Keeps its object upright beside another one, however that turns, and shows it only while that is shown.
class FadeCamera : public Component {
public:
    void Bind(Fields& fields) override { fields.Link("objFollow", objFollow); }

protected:
    void OnBegin() override {
        Object& self = GetObject();
        if (Object* grandparent = self.Parent()->Parent()) self.SetParent(*grandparent);
        offset = self.Position() - objFollow->Position();
    }

    void OnLateFrame() override {
        if (!objFollow) return SetEnabled(false);
        GetObject().SetPosition(objFollow->Position() + offset);
        GetObject().SetRotation(0);
        SetActive(objFollow->IsActiveSelf());
    }

private:
    Ref<Object> objFollow;
    Vec2 offset;
};

REGISTER_COMPONENT(FadeCamera);

}  // namespace game
