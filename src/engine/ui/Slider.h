#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;

/// A bar that shows a value by filling an image, on a canvas or in the world. It takes no input.
class Slider : public Component {
public:
    void Bind(Fields& fields) override;

    /// From 0 to 1.
    float value = 0;

protected:
    void OnCreate() override;
    void OnActivate() override { ShowValue(); }
    void OnLateFrame() override { ShowValue(); }

private:
    void ShowValue();

    Ref<Image> fill;
};

}  // namespace engine
