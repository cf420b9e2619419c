/*
 * Runs the side menu: its entries, their badges and the slide in and out. Init wires the opening
 * button and draws the badges, while OnCreate wires the entries and the events that call for a
 * redraw. Opening and closing share Slide and FadeBackground, which replace whatever motion is
 * still running.
 */
#include "home/menu/ButtonGroupMove.h"

#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/system/RateBox.h"
#include "core/tables/Table.h"
#include "core/widgets/Motions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/offers/Premium.h"
#include "home/packs/IapController.h"
#include "home/screen/HomeController.h"
#include "home/screen/HomeScene.h"
#include "rewards/daily_login/New_DailyLogin.h"

namespace game {

REGISTER_COMPONENT(ButtonGroupMove);

namespace {

// The panel's x when it is out of view; 0 is its open place.
constexpr float kHiddenX = 442;
constexpr float kSlideTime = 0.5f;
constexpr float kDimAlpha = 139 / 255.f;
constexpr float kDimTime = 0.3f;

void Open(ButtonGroupType type) {
    switch (type) {
        case ButtonGroupType::NoAds: HomeScene::OnClickNoAds(); break;
        case ButtonGroupType::DailyLogin: HomeController::Instance()->ShowDailyLogin(); break;
        case ButtonGroupType::Starterpack: HomeController::ShowStarterPack(); break;
        // Both entries lead to the same box.
        case ButtonGroupType::Premium:
        case ButtonGroupType::Vip: Premium::Setup(); break;
        case ButtonGroupType::Ratting: RateBox::Setup()->Show(); break;
        case ButtonGroupType::Shop: HomeScene::OnClickGem(); break;
        case ButtonGroupType::Setting: HomeScene::OnClickSettings(); break;
    }
}

}  // namespace

void ButtonGroupMove::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("openBtn", openBtn);
    fields.Link("nofity", nofity);
    fields.ReadEach("entry", [this](Fields& entry) { lsButton.emplace_back().Bind(entry); });
    fields.Link("bgImg", bgImg);
    fields.Link("outsideBtn", outsideBtn);
    fields.Link("noAdsPriceTxt", noAdsPriceTxt);
}

void ButtonGroupMove::Init() {
    openBtn->onClick.Add(this, &ButtonGroupMove::Show);
    RefreshUI();
}

// Daily login is updated before CheckNotiAll, which reads the entries' badges to decide on the one
// of the opening button.
void ButtonGroupMove::RefreshUI() {
    using enum ButtonGroupType;
    if (const auto* entry = GetButtonByType(DailyLogin)) entry->ActiveNotify(New_DailyLogin::HasNewReward());
    CheckNotiAll();
    if (const auto* entry = GetButtonByType(Starterpack)) entry->Active(!DataManager::IsBoughtStarterPack());
    if (const auto* entry = GetButtonByType(NoAds)) entry->Active(!DataManager::AreAdsRemoved());
}

void ButtonGroupMove::CheckNotiAll() {
    const bool hasNews = std::ranges::any_of(lsButton, &ButtonGroupItem::HasNews);
    nofity->SetActive(hasNews);
    RestOrPulse(*nofity->Parent(), hasNews, 0.8f, 0.9f, 0.35f);
}

// The pointer leads into lsButton, so it holds only while that list is not changed. Bind is what
// fills it.
const ButtonGroupItem* ButtonGroupMove::GetButtonByType(ButtonGroupType type) const {
    return FindRow(lsButton, &ButtonGroupItem::type, type);
}

void ButtonGroupMove::OnCreate() {
    RegisterListener(EventID::RELOAD_MENU, {this, &ButtonGroupMove::RefreshUI});
    RegisterListener(EventID::BUY_PRODUCT_SUCCESS, {this, &ButtonGroupMove::RefreshUI});
    outsideBtn->onClick.Add(this, &ButtonGroupMove::Close);
    // The handler keeps a copy of the type and so does not depend on the loop's entry.
    for (const ButtonGroupItem& entry : lsButton) entry.trans->onClick.Add(this, [type = entry.type] { Open(type); });
    noAdsPriceTxt->text = IapController::Instance()->GetPrice(TypePackIAP::ROMOVE_ADS);
}

void ButtonGroupMove::OnStart() {
    BaseBox::OnStart();
    // Gives the back handling the same closing time as the slide.
    backObj->timeAnimClose = kSlideTime;
    // It hears no events until its first opening, and none tells of midnight.
    RefreshUI();
}

// The dimming starts from fully transparent, whatever an earlier fade left, and ends 0.2 s before
// the panel arrives.
void ButtonGroupMove::DoAppear() {
    Slide(kHiddenX, 0, OnAppearDone);
    bgImg->color = {0, 0, 0, 0};
    FadeBackground(kDimAlpha);
}

void ButtonGroupMove::ActionDoOff() {
    Slide(0, kHiddenX, OnCloseBox);
    FadeBackground(0);
}

void ButtonGroupMove::Slide(float from, float to, const Action& done) {
    if (!isAnim) return;
    // Opening and closing move the same panel, so a leftover tween would pull against the new one.
    Tween::KillAll(*mainPanel);
    mainPanel->SetLocalPosition({from, 0});
    // Unscaled time keeps the menu moving while the game's time is slowed or stopped.
    appearance = Tween::MoveLocal(*mainPanel, {to, 0}, kSlideTime).Unscaled().OnComplete(done);
}

void ButtonGroupMove::FadeBackground(float alpha) {
    Tween::KillAll(*bgImg);
    Tween::Fade(*bgImg, alpha, kDimTime);
}

}  // namespace game
