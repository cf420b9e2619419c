#pragma once

#include "core/Prelude.h"
#include "core/types/TypeItem.h"
#include "core/widgets/ItemIcon.h"

namespace engine {
class Image;
}

namespace game {

/// The icon of a running boost, in a ring that empties with its time.
class ItemPlayerCountDown : public Component {
public:
    void Bind(Fields& fields) override;

    /// Ignored for `Healty`, which acts at once.
    void Init(TypeItem itemType, float seconds);
    void StopCoolDown() { timeCountDown = 0; }

protected:
    void OnFrame() override;

private:
    void ScaleBetween(float from, float to, Ease ease) const;

    Ref<Image> icon;
    Ref<Image> processValueImg;
    float timeCountDown = 0;
    float timeCountDownTotal = 0;
    bool isInited = false;
    ItemIcon iconLayout;
};

}  // namespace game
