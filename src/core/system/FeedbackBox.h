#pragma once

#include "core/data/Stored.h"
#include "core/data/StringHelper.h"
#include "core/popups/ShrinkingBox.h"

namespace engine {
class TextInput;
}

namespace game {

/// Takes a few words from a player who gave a low rating.
class FeedbackBox : public ShrinkingBox {
public:
    /// The latest words, which go out with the play log.
    static constexpr Stored<std::string> StoredFeedback{StringHelper::LocalSave::FEED_BACK};

    /// Does not open it.
    static Ref<FeedbackBox> Setup();

    void Bind(Fields& fields) override;

    void Feedback();

protected:
    void OnCreate() override;

private:
    static inline Ref<FeedbackBox> instance;

    Ref<TextInput> feedbackTxt;
    Ref<Button> feedbackBtn;
};

}  // namespace game
