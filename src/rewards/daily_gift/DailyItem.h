#pragma once

#include "core/Prelude.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

struct DailyLogin;

/// One day's cell in the gift calendar.
class DailyItem : public Component {
public:
    enum class Look { Collected, Today, Waiting };

    void Bind(Fields& fields) override;

    void Init(const DailyLogin& dailyLogin, int dayNumber);
    void SetLook(Look look);

    /// Where the collect panel goes.
    Ref<Object> tfPosPopup;

private:
    Ref<Image> bgImage;
    Ref<Image> itemImage;
    Ref<Text> titleText;
    Ref<Text> valueText;
    Ref<Object> highlightObject;
    Ref<Object> objDisable;
    Ref<Object> notYetObj;
    Sprite spCoin;
    Sprite spItem;
};

}  // namespace game
