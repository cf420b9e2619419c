#pragma once

#include "core/popups/ShrinkingBox.h"

namespace engine {
class Image;
}

namespace game {

/// Asks for one to five stars. Five lead to the store's page, and fewer to a word of thanks or the feedback box.
class RateBox : public ShrinkingBox {
public:
    static constexpr int kStars = 5;

    static Ref<RateBox> Setup();

    void Bind(Fields& fields) override;
    void Show() override;

    /// `idStar` counts from 0.
    void OnClickStar(int idStar);
    /// A tap beside the stars takes back a single star, and no more than that.
    void ClickDisableAll();
    void StarChoisseHandle();
    void Rate() { StarChoisseHandle(); }
    void LateAction() { Close(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void SetRate(int stars);
    static void AnswerLowRating();
    Routine RateTut();
    void StopRateTut();

    static inline Ref<RateBox> instance;

    Ref<Button> rateBtn;
    Ref<Button> lateBtn;
    Ref<Button> background;
    std::vector<Ref<Button>> starButtons;
    std::vector<Ref<Image>> starsActive;
    int rate = 0;

    Ref<Object> startTut;
    Ref<Object> handTut;
    std::vector<Ref<Image>> starsActiveTut;
    bool isHintDismissed = false;
};

}  // namespace game
