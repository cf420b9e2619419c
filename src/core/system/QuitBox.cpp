/*
 * Asks before leaving: yes quits the engine, no closes the box.
 */
#include "core/system/QuitBox.h"

#include "core/app/PathTemplates.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"

namespace game {

REGISTER_COMPONENT(QuitBox);

Ref<QuitBox> QuitBox::Setup() { return CreateAndActivate(instance, PathTemplates::QUIT_BOX); }

void QuitBox::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("yesBtn", yesBtn);
    fields.Link("noBtn", noBtn);
}

void QuitBox::OnBegin() {
    yesBtn->onClick.Add(this, [] { Engine::Instance().Quit(); });
    // Goes through `BackObj`, so the box shrinks away as it does on the back key.
    noBtn->onClick.Add(this, &QuitBox::Close);
}

}  // namespace game
