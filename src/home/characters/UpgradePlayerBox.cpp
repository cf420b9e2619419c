/*
 * Runs the box in which characters are unlocked with coins or green knives and coins are earned by
 * video. Each purchase takes its price from the price table, pays, and lets UnlockNext open the
 * first locked character of that route. RefreshUI then redraws cards, prices and hints from the
 * saved data; it also answers RELOAD_PLAYER_BOX, so other screens can ask for a redraw without
 * knowing the box. Closing the box redraws the home screen.
 */
#include "home/characters/UpgradePlayerBox.h"

#include "core/app/DataContains.h"
#include "core/app/PathTemplates.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/text/Localization.h"
#include "core/util/Fraction.h"
#include "core/util/Saturating.h"
#include "core/widgets/Motions.h"
#include "core/widgets/ToggleSwitchSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "home/characters/CoinUnlockPlayerDatabase.h"
#include "home/characters/UpgradePlayerItem.h"
#include "home/screen/HomeController.h"
#include "home/screen/HomeScene.h"
#include "home/shop/InappBox.h"
#include "rewards/popup/PopupRewardBase.h"
#include "rewards/quests/QuestController.h"
#include "services/ads/AdmobAds.h"
#include "services/analytics/AnalyticsController.h"
#include "services/remote/Remote.h"

namespace game {
namespace {

constexpr Remote<int> kVideoCoins{"coin_watch_video_in_upgrade_player", 200};
constexpr Stored<int> kHasSeenCoinHand{"is_tut_unlock_player_coin"};
constexpr Stored<int> kHasBoughtWithKnives{"handTutUnloclKnifeGreen"};

// A tab's position here is also its position in toggles and lsPackItem, so all three must keep the
// same order and length; Bind checks the length.
constexpr std::array kTabs{TypeShopPlayer::Coin, TypeShopPlayer::KnifeGreen, TypeShopPlayer::ADs, TypeShopPlayer::Key};
constexpr std::size_t kCoinTab = 0;

const CoinUnlockPlayerDatabase& Prices() { return *Tables().coinUnlockPlayerDatabase; }

}  // namespace

REGISTER_COMPONENT(UpgradePlayerBox);

Ref<UpgradePlayerBox> UpgradePlayerBox::Setup() {
    // The scene may already hold a box, and finding it first avoids building a second one.
    if (!instance) instance = Scene::Instance().Find<UpgradePlayerBox>();
    CreateOnce(instance, PathTemplates::UPGRADE_PLAYER_BOX);
    return instance;
}

// Does the costly work before the player asks for the box: it prepares the box's template and
// every menu model, then creates the box and fills it in without opening it.
void UpgradePlayerBox::BuildAhead() {
    Template{PathTemplates::UPGRADE_PLAYER_BOX}.Prepare(Template::Pictures::WithNextFrame);
    for (const DataPlayerModle& character : Tables().dataPlayer->datas) {
        if (character.menuModel) character.menuModel.Prepare(Template::Pictures::WithNextFrame);
    }
    if (const Ref<UpgradePlayerBox> box = Setup()) {
        box->RefreshUI();
        PrepareAhead(*box);
    }
}

void UpgradePlayerBox::Bind(Fields& fields) {
    BaseBox::Bind(fields);
    fields.Link("lsPackItem", lsPackItem);
    fields.Link("toggles", toggles);
    fields.Link("btnUnlockCoin", btnUnlockCoin);
    fields.Link("txtCoinUnlockRandom", txtCoinUnlockRandom);
    fields.Link("notiUnlockCoin", notiUnlockCoin);
    fields.Link("handTutUnlockPlayerCoin", handTutUnlockPlayerCoin);
    fields.Link("contentTabCoin", contentTabCoin);
    fields.Link("adsBtn", adsBtn);
    fields.Link("txtCoinWatchADs", txtCoinWatchADs);
    fields.Link("progessKnifeGreenImg", progessKnifeGreenImg);
    fields.Link("valueKnifeGreenTxt", valueKnifeGreenTxt);
    fields.Link("unlockPlayerKnifeGreenBtn", unlockPlayerKnifeGreenBtn);
    fields.Link("handTutUnloclKnifeGreen", handTutUnloclKnifeGreen);
    fields.Link("notiTabGreenKnife", notiTabGreenKnife);
    // Cards are gathered from the children instead of being linked one by one, so a card placed
    // anywhere below the box takes part in RefreshUI and CardOf.
    lsPlayerItem = GetObject().GetAllInChildren<UpgradePlayerItem>();
    if (toggles.size() != kTabs.size() || lsPackItem.size() != kTabs.size()) fields.Fail("there are four tabs");
}

// The order matters: the coin hand appears only if the box is open and the coin tab is active, so
// opening and choosing the tab come before RefreshUI. A route without a tab, such as LuckySpin,
// leaves the tabs as they are.
void UpgradePlayerBox::Show(TypeShopPlayer idTab) {
    BaseBox::Show();
    for (std::size_t tab = 0; tab < kTabs.size(); ++tab) {
        if (kTabs[tab] == idTab) SelectTab(tab);
    }
    RefreshUI();
    actionCloseBase = {this, &UpgradePlayerBox::RedrawHome};
}

void UpgradePlayerBox::RefreshUI() {
    txtCoinWatchADs->text = fmt::format("+{}", kVideoCoins());
    for (const auto& card : lsPlayerItem) card->RefreshUI();
    ShowCoinRoute();
    SetUpUIKnifeGreen();
}

// Gives an empty reference if no card has this ID, so callers must test the result.
Ref<UpgradePlayerItem> UpgradePlayerBox::CardOf(int id) const {
    const auto card = std::ranges::find(lsPlayerItem, id, [](const auto& item) { return item->ID; });
    return card == lsPlayerItem.end() ? Ref<UpgradePlayerItem>{} : *card;
}

void UpgradePlayerBox::OnCreate() {
    instance = this;
    for (std::size_t tab = 0; tab < toggles.size(); ++tab) {
        // The tab is switched before the hand is offered, because OfferCoinHand looks at which
        // page is active. The index is captured by value, as the loop variable is gone by the time
        // of the click.
        toggles[tab]->GetObject().Get<Button>()->onClick.Add(this, [this, tab] {
            SelectTab(tab);
            OfferCoinHand();
        });
    }
    btnUnlockCoin->onClick.Add(this, &UpgradePlayerBox::OnClickUnlockRandom);
    adsBtn->onClick.Add(this, &UpgradePlayerBox::OnClickWatchVideo);
    unlockPlayerKnifeGreenBtn->onClick.Add(this, &UpgradePlayerBox::UnlockPlayerGreenKnife);
}

void UpgradePlayerBox::OnBegin() { RegisterListener(EventID::RELOAD_PLAYER_BOX, {this, &UpgradePlayerBox::RefreshUI}); }

void UpgradePlayerBox::SelectTab(std::size_t idTab) {
    OnClickToggle(idTab);
    UpdateToogle(idTab);
}

void UpgradePlayerBox::OnClickToggle(std::size_t idTab) {
    for (std::size_t tab = 0; tab < lsPackItem.size(); ++tab) lsPackItem[tab]->SetActive(tab == idTab);
    lsPackItem[idTab]->SetSiblingIndex(lsPackItem.size());
    if (kTabs[idTab] == TypeShopPlayer::Coin) contentTabCoin->ScrollToStart();
    PlaySfx(&MusicManager::sfxClickButton);
}

void UpgradePlayerBox::UpdateToogle(std::size_t id) {
    for (std::size_t tab = 0; tab < toggles.size(); ++tab) toggles[tab]->UpdateSprite(tab == id);
}

// With a price of 900, a player with 950 coins sees "950/900" and a pulsing buy button; with 400
// the video button pulses instead, pointing to a way to earn the rest. Once the whole route is
// owned there is no price: the buy button hides and neither pulses.
void UpgradePlayerBox::ShowCoinRoute() {
    const std::optional<int> price = Prices().GetCoinUnlockCurrent();
    const bool canBuy = price && DataManager::Coin() >= *price;
    if (price) txtCoinUnlockRandom->text = fmt::format("{}/{}", DataManager::Coin(), *price);
    btnUnlockCoin->SetActive(price.has_value());
    RestOrPulse(btnUnlockCoin->GetObject(), canBuy, 1, 1.06f, 0.3f);
    RestOrPulse(adsBtn->GetObject(), price && !canBuy, 1, 1.06f, 0.3f);
    notiUnlockCoin->SetActive(canBuy);
    // Hidden first, then offered anew. As the offer marks the hand as seen, the next refresh takes
    // it away for good.
    handTutUnlockPlayerCoin->SetActive(false);
    OfferCoinHand();
}

void UpgradePlayerBox::OfferCoinHand() {
    // The hand is shown once, and a closed shop or another tab must not use that up.
    const std::optional<int> price = Prices().GetCoinUnlockCurrent();
    const bool canBuy = price && DataManager::Coin() >= *price;
    // All conditions are checked before the flag is written. BuildAhead, for instance, refreshes a
    // box that has not been opened, and that must not count as a showing.
    if (!canBuy || !IsOpen() || !lsPackItem[kCoinTab]->IsActive() || kHasSeenCoinHand() != 0) return;
    handTutUnlockPlayerCoin->SetActive(true);
    kHasSeenCoinHand.Set(1);
}

void UpgradePlayerBox::SetUpUIKnifeGreen() {
    const std::optional<int> price = Prices().GetKnifeUnlockPlayer();
    const int knives = DataManager::GreenKnife();
    const bool canBuy = price && knives >= *price;
    // A missing price means that every knife character is owned, so the bar is full and the text
    // says so instead of showing a count.
    progessKnifeGreenImg->fill = price ? Fraction(knives, *price) : 1;
    valueKnifeGreenTxt->text = price ? fmt::format("{}/{}", knives, *price) : Localization::Get("s_Full");
    unlockPlayerKnifeGreenBtn->interactable = canBuy;
    RestOrPulse(unlockPlayerKnifeGreenBtn->GetObject(), canBuy, 0.8f, 0.9f, 0.25f);
    notiTabGreenKnife->SetActive(canBuy);
    // Unlike the coin hand, this one returns on every refresh with enough knives until the first
    // knife purchase sets the flag.
    handTutUnloclKnifeGreen->SetActive(canBuy && kHasBoughtWithKnives() == 0);
}

void UpgradePlayerBox::OnClickUnlockRandom() {
    const std::optional<int> price = Prices().GetCoinUnlockCurrent();
    // For half a second after a purchase further clicks are ignored, so a double click cannot buy
    // two characters. The knife route shares this pause.
    if (!price || justBought.IsAlive()) return;
    // Too few coins lead to the coin shop rather than to a refusal. Its close action redraws this
    // box, since the balance may have grown.
    if (DataManager::Coin() < *price) {
        const Ref<InappBox> coinShop = InappBox::Setup(TypeItem::Coin);
        coinShop->Show();
        coinShop->actionCloseBase = {this, &UpgradePlayerBox::RefreshUI};
        return;
    }
    // The price was read once, before the unlock. Asking again afterwards would give the next
    // character's price, so payment and the analytics entry both use the kept value.
    DataManager::AddCoin(SaturatingMultiply(*price, -1), true);
    UnlockNext(TypeShopPlayer::Coin);
    AnalyticsController::LogSpentCoin(*price, Reason::UnlockRandomPlayer);
}

void UpgradePlayerBox::UnlockPlayerGreenKnife() {
    const std::optional<int> price = Prices().GetKnifeUnlockPlayer();
    // The funds are checked again here although the button is only interactable when they suffice,
    // so the balance is tested at the moment of payment.
    if (!price || justBought.IsAlive() || DataManager::GreenKnife() < *price) return;
    DataManager::AddGreenKnife(SaturatingMultiply(*price, -1), Reason::UnlockRandomPlayer);
    kHasBoughtWithKnives.Set(1);
    UnlockNext(TypeShopPlayer::KnifeGreen);
}

// Takes the first locked character in shop order, not a random one. Calling front() relies on the
// callers having obtained a price, which exists only while the route still has a locked character.
void UpgradePlayerBox::UnlockNext(TypeShopPlayer route) {
    // Unscaled time lets the pause run out even if game time is slowed or stopped.
    justBought = Tween::Wait(*this, 0.5f).Unscaled();
    if (const auto card = CardOf(Tables().dataPlayer->Locked(route).front()->ID)) {
        card->Unlock();
        if (route == TypeShopPlayer::Coin) contentTabCoin->CenterOn(card->GetObject());
    }
    // Comes after the card's Unlock, so that cards, prices and hints are drawn from the new state.
    // SELECT_PLAYER is posted after that, when this box is already up to date.
    RefreshUI();
    PostEvent(EventID::SELECT_PLAYER);
    PlaySfx(&MusicManager::sfxGetItem);
}

void UpgradePlayerBox::OnClickWatchVideo() {
    // Coins are added only by the first action, ClaimVideoCoins. Nothing is passed for a video
    // that fails to load, and skipping one is merely logged.
    AdmobAds::Instance()->ShowVideoReward({this, &UpgradePlayerBox::ClaimVideoCoins}, {},
                                          {this, [] { Log::Debug("Skip video"); }},
                                          ActionWatchVideo::AddCoin_InUpgradePlayer);
    PlaySfx(&MusicManager::sfxClickButton);
}

void UpgradePlayerBox::ClaimVideoCoins() {
    Log::Debug("Claim watch ad");
    // The coins are added before the redraw, so the buy button and its price text already count
    // them when the popup appears.
    DataManager::AddCoin(kVideoCoins(), true);
    RefreshUI();
    PopupRewardBase::Setup()->Show({{.type = TypeItem::Coin, .amount = kVideoCoins()}}, {});
}

void UpgradePlayerBox::RedrawHome() const {
    // The box can close where there is no home screen, or because its scene is being torn down; in
    // both cases there is nothing to redraw.
    if (!HomeController::Instance() || Scene::Instance().IsDoomed(GetObject())) return;
    HomeController::Instance()->homeScene->RefreshUI();
    // Quests are set up again along with the home screen, as both may show what was changed in
    // this box.
    HomeController::Instance()->questController->InitQuest();
}

}  // namespace game
