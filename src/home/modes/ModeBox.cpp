/*
 * Builds the mode popup a single time and keeps it in a shared instance. Setup creates it and
 * wires its two cards, while OnStart refreshes both cards and the green knife row. That row is
 * also redrawn on SELECT_PLAYER, so that its price and progress follow a change of characters.
 */
#include "home/modes/ModeBox.h"

#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/text/Localization.h"
#include "core/util/Fraction.h"
#include "core/widgets/Motions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/characters/CoinUnlockPlayerDatabase.h"
#include "home/characters/UpgradePlayerBox.h"
#include "home/modes/EnlessBanner.h"
#include "home/modes/HostageBanner.h"

namespace game {
namespace {

// Tint for a character that has a price the player cannot yet meet.
constexpr Color kOutOfReach = Color::Hex(0x434141);

}  // namespace

REGISTER_COMPONENT(ModeBox);

Ref<ModeBox> ModeBox::Setup() {
    // The cards are initialised only on the call that creates the popup; later calls just return
    // the instance.
    if (CreateOnce(instance, PathTemplates::MODE_BOX)) {
        instance->hostageBanner->Init(*instance);
        instance->enlessBanner->Init();
    }
    return instance;
}

void ModeBox::BuildAhead() {
    // The result of Setup is tested because the popup may fail to be created.
    if (!instance && Setup()) PrepareAhead(*instance);
}

void ModeBox::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("hostageBanner", hostageBanner);
    fields.Link("enlessBanner", enlessBanner);
    fields.Link("progessKnifeGreenImg", progessKnifeGreenImg);
    fields.Link("valueKnifeGreenTxt", valueKnifeGreenTxt);
    fields.Link("unlockPlayerKnifeGreenBtn", unlockPlayerKnifeGreenBtn);
    fields.Link("unlockPlayerKnifeGreenImg", unlockPlayerKnifeGreenImg);
}

void ModeBox::SetUpUIKnifeGreen() {
    // No price means that there is nothing left to buy with knives: the bar is full, the label
    // reads as full and the button is disabled, but not darkened.
    const std::optional<int> price = Tables().coinUnlockPlayerDatabase->GetKnifeUnlockPlayer();
    const int knives = DataManager::GreenKnife();
    const bool canBuy = price && knives >= *price;

    progessKnifeGreenImg->fill = price ? Fraction(knives, *price) : 1;
    valueKnifeGreenTxt->text = price ? fmt::format("{}/{}", knives, *price) : Localization::Get("s_Full");
    // Being short of knives does not disable the button. With 30 knives and a price of 40 the
    // label reads 30/40 and the image is dark, yet a press still opens the upgrade box.
    unlockPlayerKnifeGreenBtn->interactable = price.has_value();
    unlockPlayerKnifeGreenImg->color = price && !canBuy ? kOutOfReach : kWhite;
    RestOrPulse(unlockPlayerKnifeGreenBtn->GetObject(), canBuy, 0.6f, 0.7f, 0.25f);
}

void ModeBox::OpenUpgradePlayerBox() { UpgradePlayerBox::Setup()->Show(TypeShopPlayer::KnifeGreen); }

void ModeBox::OnCreate() {
    unlockPlayerKnifeGreenBtn->onClick.Add(this, OpenUpgradePlayerBox);
    RegisterListener(EventID::SELECT_PLAYER, {this, &ModeBox::SetUpUIKnifeGreen});
}

void ModeBox::OnStart() {
    BaseBox::OnStart();
    hostageBanner->InitState();
    enlessBanner->InitState();
    SetUpUIKnifeGreen();
}

}  // namespace game
