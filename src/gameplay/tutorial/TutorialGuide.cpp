/*
 * Places the tutorial's marker and shows its caption. The two are independent: hiding the marker
 * leaves the caption up.
 */
#include "gameplay/tutorial/TutorialGuide.h"

namespace game {

REGISTER_COMPONENT(TutorialGuide);

void TutorialGuide::Bind(Fields& fields) {
    fields.Link("itemTutorial", itemTutorial);
    fields.Link("spot", spot);
    fields.Link("pointer", pointer);
    fields.Link("caption", caption);
    fields.Link("captionText", captionText);
}

void TutorialGuide::ShowMarker(Vec2 target, Vec2 offset) {
    itemTutorial->SetPosition(target + offset);
    itemTutorial->SetActive(true);
    spot->SetPosition(target);
    // With an offset of (-0.5, -0.5) the marker sits to the lower left and the pointer turns
    // towards (0.5, 0.5), back at the target. Without an offset it is hidden.
    pointer->SetActive(offset != Vec2{});
    pointer->SetRotation(Heading(-offset));
}

void TutorialGuide::Say(std::string_view key) {
    // A caption that is already showing this text does not pop up again.
    if (captionText->key == key && caption->IsActive()) return;
    captionText->key = key;
    captionText->OnLocalize();
    caption->SetActive(true);
    caption->SetScale(0.8f);
    Tween::Scale(*caption, 1, 0.3f).With(Ease::OutBack);
}

}  // namespace game
