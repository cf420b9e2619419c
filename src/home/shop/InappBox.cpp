/*
 * Runs the shop box: pages and their tabs switch together by index, and a button pays gems for a
 * watched video. Setup records which page is wanted, and Show then turns to it. While its label is
 * active, the energy countdown is rewritten each frame.
 */
#include "home/shop/InappBox.h"

#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/text/Localization.h"
#include "core/time/Steadwick.h"
#include "core/time/TimeManager.h"
#include "core/widgets/ToggleSwitchSprite.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "home/play/Energy.h"
#include "home/shop/PackItem.h"
#include "rewards/effects/MoneyEffectController.h"
#include "rewards/grant/RewardDatabase.h"
#include "services/ads/AdmobAds.h"

namespace game {

REGISTER_COMPONENT(InappBox);

namespace {

std::string EnergyCountdown() {
    if (Energy::IsFull()) return Localization::Get("s_energy_full");
    const DateTime now = Steadwick::Now();
    // One reading of the clock serves both arguments, so with no recorded spawn time the two are
    // equal.
    const auto left = TimeManager::CaculateTime(now, DataManager::EnergySpawnLastTime().value_or(now));
    return Localization::Format("s_energy_next", TimeManager::ShowMinutesTime(left));
}

}  // namespace

Ref<InappBox> InappBox::Setup(TypeItem typeItem) {
    CreateOnce(instance, PathTemplates::SHOP_BOX);
    // Only the wanted page is stored here; a box that is already open turns to it at the next
    // Show.
    if (instance) instance->typeItemCurrent = typeItem;
    return instance;
}

void InappBox::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("lsPackItem", lsPackItem);
    fields.Link("imgBG", imgBG);
    fields.Link("toggles", toggles);
    fields.Link("watchVideoBtn", watchVideoBtn);
    fields.Link("videoGemsText", videoGemsText);
    fields.Require("videoGems", videoGems);
    fields.Link("textCoolDownEnegry", textCoolDownEnegry);
    // SelectTab uses one index for both lists, so 3 tabs with 2 pages would let the third tab
    // index past the end of lsPackItem.
    if (toggles.size() != lsPackItem.size()) fields.Fail("each page needs its tab");
}

void InappBox::Show() {
    BaseBox::Show();
    for (std::size_t tab = 0; tab < lsPackItem.size(); ++tab) {
        // If no page has the wanted type, the pages and tabs stay as they were.
        if (lsPackItem[tab]->typeItem == typeItemCurrent) SelectTab(tab);
    }
}

void InappBox::OnCreate() {
    for (std::size_t tab = 0; tab < toggles.size(); ++tab) {
        // The index is captured by value, so each button keeps its own tab after the loop has
        // moved on.
        toggles[tab]->GetObject().Get<Button>()->onClick.Add(this, [this, tab] { SelectTab(tab); });
    }
    watchVideoBtn->onClick.Add(this, &InappBox::OnClickWatchVideo);
    videoGemsText->text = fmt::format("+{}", videoGems);
}

void InappBox::OnStart() {
    BaseBox::OnStart();
    // Hidden pages are filled too, so changing tabs later only has to switch visibility.
    for (const auto& page : lsPackItem) page->Init();
}

void InappBox::OnFrame() {
    if (!textCoolDownEnegry->IsActive()) return;
    // The shop also opens in levels, where nothing else would add the unit that it counts down to.
    Energy::Refill();
    textCoolDownEnegry->text = EnergyCountdown();
}

// Show comes through here as well as the tab buttons, so opening the shop at a page also plays the
// click sound.
void InappBox::SelectTab(std::size_t idTab) {
    OnClickToggle(idTab);
    UpdateToogle(idTab);
}

void InappBox::OnClickToggle(std::size_t idTab) {
    // Closing all the pages first means that the previous one need not be remembered.
    for (const auto& page : lsPackItem) page->Close();
    lsPackItem[idTab]->Show();
    imgBG->sprite = lsPackItem[idTab]->BG;
    PlaySfx(&MusicManager::sfxClickButton);
}

void InappBox::UpdateToogle(std::size_t id) {
    for (std::size_t tab = 0; tab < toggles.size(); ++tab) toggles[tab]->UpdateSprite(tab == id);
}

void InappBox::OnClickWatchVideo() {
    AdmobAds::Instance()->ShowVideoReward({this, &InappBox::ClaimVideoGems}, {},
                                          {this, [] { Log::Debug("Skip video"); }}, ActionWatchVideo::AddGem_InShop);
}

void InappBox::ClaimVideoGems() {
    Log::Debug("Claim watch ad");
    // The gems are granted here; the effect below is told only where to start and what kind to
    // show, not an amount.
    RewardDatabase::Claim(TypeItem::Gem, videoGems, Reason::Ads, true);
    const Vec2 from = Camera::WorldPointOf(watchVideoBtn->GetObject());
    MoneyEffectController::Instance()->SpawnEffect_GoDestination(from, TypeItem::Gem);
}

}  // namespace game
