/*
 * Runs a full-screen ad from opening to closing. Open stores the listener, sets the countdown in
 * frames and picks a card. OnFrame counts down, and at zero it reports the reward of a rewarded
 * ad. Both buttons and the back key end in Close.
 */
#include "services/ads/house/HouseSpot.h"

#include "core/text/Localization.h"
#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ads/house/HouseAds.h"

namespace game {

REGISTER_COMPONENT(HouseSpot);

namespace {

constexpr int kRewardedSeconds = 5;
constexpr int kInterstitialSeconds = 3;

}  // namespace

void HouseSpot::Bind(Fields& fields) {
    fields.Link("adCloseBtn", adCloseBtn);
    fields.Link("adContinueBtn", adContinueBtn);
    fields.Link("adLinkBtn", adLinkBtn);
    fields.Link("countdown", countdown);
    fields.Link("ring", ring);
    fields.Link("secondsText", secondsText);
    fields.Link("hintText", hintText);
    fields.Link("continueText", continueText);
    fields.Link("cards", cards);
    // Open takes timesShown modulo the number of cards, so an empty list would mean a division by
    // zero.
    if (cards.empty()) fields.Fail("a spot needs cards");
}

void HouseSpot::Open(AdFormat kind, platform::AdListener listener) {
    format = kind;
    report = std::move(listener);
    // Length depends on format, which therefore has to be set first.
    framesLeft = Length();

    const bool pays = format == AdFormat::Rewarded;
    hintText->text = Localization::Get(pays ? "s_ad_watch_to_end" : "s_ad_break");
    continueText->text = Localization::Get(pays ? "s_ad_get_reward" : "s_continue");
    const Ref<Object> chosen = cards[timesShown++ % cards.size()];
    for (const Ref<Object>& card : cards) card->SetActive(card == chosen);
    ShowProgress();

    SetActive(true);
    Engine::Instance().CoverWith(GetObject());
}

void HouseSpot::OnCreate() {
    adCloseBtn->onClick.Add(this, &HouseSpot::Close);
    adContinueBtn->onClick.Add(this, &HouseSpot::Close);
    // The listener is looked up at the click, since each Open replaces it.
    adLinkBtn->onClick.Add(this, [this] { HouseAds::FollowLink(report); });
}

void HouseSpot::OnFrame() {
    // Checked before the countdown, so going back on the last frame forfeits the reward.
    if (Input::Instance().BackReleased()) return Close();
    if (HasEnded()) return;
    --framesLeft;
    ShowProgress();
    // Later frames return at the check above, so an opening pays at most once.
    if (HasEnded() && format == AdFormat::Rewarded) report(AdEvent::Rewarded);
}

int HouseSpot::Length() const {
    return (format == AdFormat::Rewarded ? kRewardedSeconds : kInterstitialSeconds) * Time::kFramesPerSecond;
}

void HouseSpot::ShowProgress() {
    ring->fill = static_cast<float>(framesLeft) / static_cast<float>(Length());
    // Rounds up: if a second had 60 frames, 61 left would show 2 and 60 would show 1.
    secondsText->text = std::to_string((framesLeft + Time::kFramesPerSecond - 1) / Time::kFramesPerSecond);
    countdown->SetActive(!HasEnded());
    adContinueBtn->SetActive(HasEnded());
}

void HouseSpot::Close() {
    // OpenSpot refuses while the spot is active, so it is hidden before the listener hears of the
    // closing.
    SetActive(false);
    report(AdEvent::Closed);
}

}  // namespace game
