/*
 * Runs one offer card of the boost shop, which sells a boost for money or for gems or gives one
 * for a video, as typeBuy decides. Init hands the card its boost and must come first, since
 * drawing the card and handling its clicks both read itemData. Price label and purchase go through
 * the same GetTypePack, so the pack shown is the pack bought. Paid offers are passed on to
 * IapController, while the video offer credits its boost here once the ad reports success.
 */
#include "home/boosts/ItemSHopBoosts.h"

#include "core/app/DataContains.h"
#include "core/app/GameController.h"
#include "core/audio/MusicManager.h"
#include "core/popups/ConfirmBox.h"
#include "core/tables/IconItemData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/boosts/BoostsData.h"
#include "home/packs/IapController.h"
#include "rewards/popup/PopupRewardBase.h"
#include "services/ads/AdmobAds.h"

namespace game {

REGISTER_COMPONENT(ItemSHopBoosts);

namespace {

using enum TypePackIAP;

// In the order of `TypeBuyBoost`.
constexpr std::array kCrazyPacks{CRAZY, CRAZY_GEMX2, CRAZY_GEMX4, CRAZY_GEMX6, CRAZY_GEMX10, CRAZY_GEMX16};
// Each list holds six packs, for the values Iap (0) to Gemx16 (5). VideoAds (6) has no entry, and
// a new offer needs its pack at the same position in all three lists.
constexpr std::array kDronePacks{DRONE, DRONE_GEMX2, DRONE_GEMX4, DRONE_GEMX6, DRONE_GEMX10, DRONE_GEMX16};
constexpr std::array kStealthyPacks{STEALTHY,       STEALTHY_GEMX2,  STEALTHY_GEMX4,
                                    STEALTHY_GEMX6, STEALTHY_GEMX10, STEALTHY_GEMX16};

}  // namespace

void ItemSHopBoosts::Bind(Fields& fields) {
    fields.Require("typeBuy", typeBuy);
    fields.Link("icon", icon);
    fields.Link("txtInfo", txtInfo);
    fields.Link("btnBuyIap", btnBuyIap);
    fields.Link("txtPriceIap", txtPriceIap);
    fields.Link("btnBuyGem", btnBuyGem);
    fields.Link("txtPriceGem", txtPriceGem);
    fields.Link("btnVideo", btnVideo);
}

void ItemSHopBoosts::Init(const BoostsItem& boost) {
    // Keeps a pointer, not a copy, so the boost's data must outlive the card. A later Init points
    // the same card at another boost.
    itemData = &boost;
    icon->sprite = Tables().iconItemData->GetIcon(boost.type);
    btnBuyIap->onClick.Set(this, &ItemSHopBoosts::BuyItemPlayerByIap);
    btnBuyGem->onClick.Set(this, &ItemSHopBoosts::BuyItemPlayerByGem);
    btnVideo->onClick.Set(this, &ItemSHopBoosts::OnClickWatchVideo);
    Log::Debug("============= itemData {}", EnumName(boost.type));
    RefeshUI();
}

// Uses the offer's number as an index into the boost's list: Drone with Gemx4 (2) gives
// DRONE_GEMX4. The video has to leave before that, because its number 6 lies past the end of the
// lists.
TypePackIAP ItemSHopBoosts::GetTypePack(TypeItem typeBoot) const {
    if (typeBuy == TypeBuyBoost::VideoAds) return CRAZY;
    const auto offer = static_cast<std::size_t>(typeBuy);
    switch (typeBoot) {
        case TypeItem::Crazy: return kCrazyPacks[offer];
        case TypeItem::Drone: return kDronePacks[offer];
        case TypeItem::Stealthy: return kStealthyPacks[offer];
        default: return CRAZY;
    }
}

void ItemSHopBoosts::RefeshUI() const {
    const bool isForMoney = typeBuy == TypeBuyBoost::Iap;
    const bool isForVideo = typeBuy == TypeBuyBoost::VideoAds;
    // The three conditions exclude one another, so one button shows: money for Iap, video for
    // VideoAds, gems for the rest.
    btnBuyIap->SetActive(isForMoney);
    btnBuyGem->SetActive(!isForMoney && !isForVideo);
    btnVideo->SetActive(isForVideo);
    txtInfo->text = "x1";
    // The video offer has no pack to look up and keeps the "x1", which matches the single boost
    // that ClaimVideoBoost gives.
    if (isForVideo) return;

    const TypePackIAP typePack = GetTypePack(itemData->type);
    Log::Debug("============= typePackInapp {}", EnumName(typePack));
    const IAPDatabase& catalogue = *IapController::Instance()->inappDatabase;
    // Money and gem packs sit in separate lookups. If the pack is not found, the amount stays "x1"
    // and the price label keeps its text.
    if (const IAPPack* packBuy = isForMoney ? catalogue.GetPack(typePack) : catalogue.GetPackNotInapp(typePack)) {
        txtInfo->text = fmt::format("x{}", packBuy->GetAmount(itemData->type));
        (isForMoney ? txtPriceIap : txtPriceGem)->text = std::to_string(packBuy->price);
    }
}

void ItemSHopBoosts::BuyItemPlayerByIap() const {
    PlaySfx(&MusicManager::sfxClickButton);
    IapController::Instance()->BuyProduct(GetTypePack(itemData->type));
}

void ItemSHopBoosts::BuyItemPlayerByGem() const {
    PlaySfx(&MusicManager::sfxClickButton);
    IapController::Instance()->BuyProductNotInapp(GetTypePack(itemData->type));
}

void ItemSHopBoosts::OnClickWatchVideo() {
    // Of the three actions passed on, the first gives the boost, this one tells the player that no
    // video could be loaded, and the last only logs a skipped video.
    const Action notLoaded{this, [] { ConfirmBox::Setup()->AddMessageYes("Fail", "Failed to load video"); }};
    AdmobAds::Instance()->ShowVideoReward({this, &ItemSHopBoosts::ClaimVideoBoost}, notLoaded,
                                          {this, [] { Log::Debug("Skip video"); }}, ActionWatchVideo::BuyItemPlayer);
}

void ItemSHopBoosts::ClaimVideoBoost() const {
    // The boost is claimed before the popup opens, so getting it does not depend on how the popup
    // is closed.
    GameController::Instance()->boostsData->Claim(itemData->type, 1, Reason::RandomItemPlayer);
    PopupRewardBase::Setup()->Show({{itemData->type, 1}}, {});
}

}  // namespace game
