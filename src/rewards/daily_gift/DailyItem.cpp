/*
 * Draws one calendar cell: Init fills in what the day gives, and SetLook switches the markers
 * whenever the calendar is refreshed.
 */
#include "rewards/daily_gift/DailyItem.h"

#include "core/text/Localization.h"
#include "core/widgets/Motions.h"
#include "rewards/daily_gift/DailyLoginDatabase.h"

namespace game {

REGISTER_COMPONENT(DailyItem);

void DailyItem::Bind(Fields& fields) {
    fields.LinkOwn(bgImage);
    fields.Link("itemImage", itemImage);
    fields.Link("titleText", titleText);
    fields.Link("valueText", valueText);
    fields.Link("highlightObject", highlightObject);
    fields.Link("objDisable", objDisable);
    fields.Link("notYetObj", notYetObj);
    fields.Link("tfPosPopup", tfPosPopup);
    fields.Require("spCoin", spCoin);
    fields.Require("spItem", spItem);
}

void DailyItem::Init(const DailyLogin& dailyLogin, int dayNumber) {
    itemImage->sprite = dailyLogin.itemSprite;
    titleText->text = Localization::Format("s_Day", dayNumber);
    valueText->text = std::to_string(dailyLogin.itemNum);
    // Coins have a background of their own, and every other type shares the second one.
    bgImage->sprite = dailyLogin.typeGift == TypeItem::Coin ? spCoin : spItem;
    StopPulse(itemImage->GetObject());
}

// Collected and Waiting both show `notYetObj`, and only `objDisable` tells them apart. Today shows
// the highlight alone.
void DailyItem::SetLook(Look look) {
    highlightObject->SetActive(look == Look::Today);
    notYetObj->SetActive(look != Look::Today);
    objDisable->SetActive(look == Look::Collected);
}

}  // namespace game
