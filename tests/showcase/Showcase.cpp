#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Registry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {

/// A little of everything that the engine does: a guard walks to where you tap, a popup says so, and its button quits.
class Showcase : public Component {
    void Bind(Fields& fields) override {
        fields.Link("walker", walker);
        fields.Link("popup", popup);
        fields.Link("mainPanel", mainPanel);
        fields.Link("okBtn", okBtn);
    }

    void OnBegin() override {
        walker->onDestinationReached.Add(this, &Showcase::Announce);
        okBtn->onClick.Add(this, [] { Engine::Instance().Quit(); });
    }

    void OnFrame() override {
        if (Input::Instance().PointerDown()) walker->SetDestination(Input::Instance().PointerInWorld());
    }

    void Announce() {
        popup->SetActive(true);
        mainPanel->SetScale(0);
        Tween::Scale(*mainPanel, 1, 0.5f).With(Ease::OutBack);
    }

    Ref<NavAgent> walker;
    Ref<Object> popup;
    Ref<Object> mainPanel;
    Ref<Button> okBtn;
};

}  // namespace

REGISTER_COMPONENT(Showcase);

}  // namespace engine
