/*
 * Extends the card with a count of watched videos, saved per character id. A tap on the video
 * button asks for an ad, whose reward callback raises the count and unlocks the character once
 * Amount is reached.
 */
#include "home/characters/UpgradePlayerItemAds.h"

#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/events/EventDispatcher.h"
#include "core/util/Saturating.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/AdmobAds.h"

namespace game {
namespace {

constexpr StoredFamily<Stored<int>> kWatched{{StringHelper::COUNT_ADS_PLAYER, 0, kFlushed}};

}  // namespace

REGISTER_COMPONENT(UpgradePlayerItemAds);

void UpgradePlayerItemAds::Bind(Fields& fields) {
    UpgradePlayerItem::Bind(fields);
    fields.Require("Amount", Amount);
    fields.Link("videoBtn", videoBtn);
    fields.Link("txtCountADs", txtCountADs);
}

void UpgradePlayerItemAds::RefreshUI() {
    UpgradePlayerItem::RefreshUI();
    // An id without a character counts as not locked, so its card offers no video.
    videoBtn->SetActive(IsLocked());
    txtCountADs->text = fmt::format("{} / {}", kWatched(ID), Amount);
}

void UpgradePlayerItemAds::OnBegin() {
    UpgradePlayerItem::OnBegin();
    videoBtn->onClick.Add(this, &UpgradePlayerItemAds::OnClickVideo);
}

void UpgradePlayerItemAds::OnClickVideo() {
    // Only the first callback counts a video; skipping one is merely logged.
    AdmobAds::Instance()->ShowVideoReward({this, &UpgradePlayerItemAds::CountVideo}, {},
                                          {this, [] { Log::Debug("Skip video"); }}, ActionWatchVideo::Upgrade_Player);
    PlaySfx(&MusicManager::sfxClickButton);
}

void UpgradePlayerItemAds::CountVideo() {
    // With Amount 3 and 2 videos saved, this stores 3, and 3 >= 3 unlocks the character. The sum
    // stops at the limit of int instead of wrapping.
    kWatched.Set(ID, SaturatingAdd(kWatched(ID), 1));
    if (kWatched(ID) >= Amount) {
        Unlock();
        PostEvent(EventID::RELOAD_PLAYER_BOX);
    }
    RefreshUI();
}

}  // namespace game
