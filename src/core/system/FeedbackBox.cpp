/*
 * Stores what the player typed, shows a short thanks and closes.
 */
#include "core/system/FeedbackBox.h"

#include "core/app/PathTemplates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "rewards/effects/MoneyEffectController.h"

namespace game {

REGISTER_COMPONENT(FeedbackBox);

Ref<FeedbackBox> FeedbackBox::Setup() {
    // The box is only made here; the caller has to call `Show`.
    CreateOnce(instance, PathTemplates::FEED_BACK_BOX);
    return instance;
}

void FeedbackBox::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("feedbackTxt", feedbackTxt);
    fields.Link("feedbackBtn", feedbackBtn);
}

void FeedbackBox::Feedback() {
    const std::string text = feedbackTxt->Value();
    Log::Debug("feedbackTxt {}", text);
    // An empty entry leaves the earlier stored words in place, yet the effect still plays and the
    // box still closes.
    if (!text.empty()) StoredFeedback.Set(text);
    MoneyEffectController::Instance()->SpawnEffectText_FlyUp(Camera::WorldPointOf(feedbackBtn->GetObject()),
                                                             "Feedback sucssess!");
    Close();
}

// Added at creation and not at each opening, so reopening does not add the handler again.
void FeedbackBox::OnCreate() { feedbackBtn->onClick.Add(this, &FeedbackBox::Feedback); }

}  // namespace game
