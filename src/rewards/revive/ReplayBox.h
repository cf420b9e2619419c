#pragma once

#include "core/popups/BaseBox.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// Offers the dead player a revive for gems or, the first time, for a video. Closing it declines.
class ReplayBox : public BaseBox {
public:
    /// The caller then shows it.
    static Ref<ReplayBox> Setup();

    /// For a level that is won after all: an open box closes as neither revive nor decline. Says whether there was one.
    static bool Dismiss();

    void Bind(Fields& fields) override;

protected:
    void OnActivate() override;

private:
    void Init();
    void InitState();
    void ShowFirstOffer();
    void ShowLaterOffer();
    void StartCountdown();

    void OnClickGem();
    void OnClickVideo();
    void ReplayAction();
    void CloseBox();

    static inline Ref<ReplayBox> instance;

    Ref<Button> videoBtn;
    Ref<Button> gemBtn;
    Ref<Text> gemValueTxt;
    Ref<Button> btnClose;
    Ref<Object> slideShow_1;
    Ref<Object> slideShow_2;
    Ref<Object> handVideo;
    Ref<Object> handGem;

    int valueGemRetry = 0;
    bool isRetry = false;
    Tween countdown;
};

}  // namespace game
