#include "core/Prelude.h"
#include "engine/ui/Image.h"

namespace game {

/// Sweeps its image, as a gleam, across what it lies on: from `reach` left of the middle to as far right of it.
class ShinyReflectGradient2 : public Component {
public:
    void Bind(Fields& fields) override {
        fields.LinkOwn(gleam);
        fields.Require("reach", reach);
    }

protected:
    void OnCreate() override {
        gleam->sprite = MainTexture();
        Show(0);
        Tween::Value(0, 1, kSweepTime, {this, &ShinyReflectGradient2::Show})
            .With(Ease::InOutSine)
            .Then(Tween::Wait(*this, kRestTime))
            .Loops(Tween::kForever)
            .Unscaled();
    }

private:
    static constexpr std::string_view kGradient = "offers/shine";
    static constexpr float kSweepTime = 0.8f;
    static constexpr float kRestTime = 1.6f;

    static Sprite MainTexture() { return Sprite::Exists(kGradient) ? Sprite{kGradient} : Sprite{}; }

    /// Nothing clips the gleam, so it fades toward both ends.
    void Show(float progress) {
        GetObject().SetLocalPosition({std::lerp(-reach, reach, progress), GetObject().LocalPosition().y});
        gleam->color.a = 4 * progress * (1 - progress);
    }

    Ref<Image> gleam;
    float reach = 0;
};

REGISTER_COMPONENT(ShinyReflectGradient2);

}  // namespace game
