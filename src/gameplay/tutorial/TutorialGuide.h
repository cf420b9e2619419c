#pragma once

#include "core/Prelude.h"
#include "core/text/UILocalize.h"

namespace game {

/// What the tutorial shows of itself: where to tap, and why.
class TutorialGuide : public Component {
public:
    void Bind(Fields& fields) override;

    /// The hand taps on `target`. A marker that stands off from it points at it with an arrow.
    void ShowMarker(Vec2 target, Vec2 offset = {});
    void HideMarker() { itemTutorial->SetActive(false); }
    void Say(std::string_view key);

private:
    Ref<Object> itemTutorial;
    Ref<Object> spot;
    Ref<Object> pointer;
    Ref<Object> caption;
    Ref<UILocalize> captionText;
};

}  // namespace game
