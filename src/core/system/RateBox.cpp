/*
 * Takes a star rating and acts on it. A tap on a star only sets `rate`; the rate button then
 * closes the box and either opens the store link or answers a low rating. Each opening clears the
 * rating and may play a hint, in which a hand sweeps across a second row of stars. Remote switches
 * decide on the hint, the banner and the kind of answer.
 */
#include "core/system/RateBox.h"

#include "core/app/Config.h"
#include "core/app/PathTemplates.h"
#include "core/data/DataManager.h"
#include "core/popups/ConfirmBox.h"
#include "core/system/FeedbackBox.h"
#include "core/text/Localization.h"
#include "core/time/Steadwick.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Platform.h"
#include "services/ads/AdmobAds.h"
#include "services/analytics/AnalyticsController.h"
#include "services/remote/Remote.h"

namespace game {

REGISTER_COMPONENT(RateBox);

namespace {

constexpr Remote<bool> kRemovesBanner{"on_off_banner_when_rate_show", true};
constexpr Remote<bool> kAsksForFeedback{"on_off_feed_back_popup", false};
constexpr Remote<bool> kHasHint{"on_off_tut_rate", false};
constexpr Stored<int> kHintShown{"is_tut_rate_box_5"};

constexpr Vec2 kHandStart{-18, 22};
constexpr float kSecondsPerHintStar = 0.25f;

}  // namespace

Ref<RateBox> RateBox::Setup() { return CreateAndActivate(instance, PathTemplates::RATE_BOX); }

void RateBox::Bind(Fields& fields) {
    ShrinkingBox::Bind(fields);
    fields.Link("rateBtn", rateBtn);
    fields.Link("lateBtn", lateBtn);
    fields.Link("background", background);
    fields.Link("starButtons", starButtons);
    fields.Link("starsActive", starsActive);
    fields.Link("startTut", startTut);
    fields.Link("handTut", handTut);
    fields.Link("starsActiveTut", starsActiveTut);
    // The loops below index these rows from 0 to 4, so a template with any other number is refused
    // here.
    if (starButtons.size() != kStars || starsActive.size() != kStars || starsActiveTut.size() != kStars) {
        fields.Fail("each row of stars needs five");
    }
}

void RateBox::Show() {
    ShrinkingBox::Show();
    // Happens in `Show` and not at activation, so a caller that stops at `Setup` leaves the banner
    // up.
    if (kRemovesBanner()) AdmobAds::Instance()->DestroyBanner();
}

void RateBox::OnClickStar(int idStar) {
    SetRate(idStar + 1);
    // The hint goes, but it counts as seen only once its rounds have run out.
    isHintDismissed = true;
    StopRateTut();
}

void RateBox::ClickDisableAll() {
    if (rate < 2) SetRate(0);
}

void RateBox::StarChoisseHandle() {
    // With no star chosen neither branch runs: the box stays open and only the log line below is
    // sent.
    if (rate == kStars) {
        Close();
        Host().device.OpenUrl(std::string{Config::OPEN_LINK_RATE});
        DataManager::IsRated_5_Star.Set(true);
    } else if (rate > 0) {
        // `RateRule::Rate` reads this time to hold back later offers.
        DataManager::LastTimeRate4StarInDay.Set(Steadwick::Now());
        Close();
        AnswerLowRating();
    }
    AnalyticsController::LogActionRate(rate);
}

void RateBox::OnCreate() {
    rateBtn->onClick.Add(this, &RateBox::StarChoisseHandle);
    lateBtn->onClick.Add(this, &RateBox::LateAction);
    background->onClick.Add(this, &RateBox::ClickDisableAll);
    for (int id = 0; id < kStars; ++id) starButtons[id]->onClick.Add(this, [this, id] { OnClickStar(id); });
}

void RateBox::OnStart() {
    ShrinkingBox::OnStart();
    // The box is reused, so the last rating has to be cleared.
    SetRate(0);
    // Reset before the routine starts, because the routine reads it.
    isHintDismissed = false;
    StartRoutine(RateTut());
}

void RateBox::SetRate(int stars) {
    rate = stars;
    for (int id = 0; id < kStars; ++id) {
        Image& star = *starsActive[id];
        // Only newly lit stars pop: going from two to four animates the third and fourth. The
        // check must come before `SetEnabled` below, which overwrites the old state.
        if (id < rate && !star.IsEnabled()) {
            star.GetObject().SetScale(0.4f);
            Tween::Scale(star.GetObject(), 1, 0.25f).With(Ease::OutBack).Unscaled();
        }
        star.SetEnabled(id < rate);
    }
}

void RateBox::AnswerLowRating() {
    if (kAsksForFeedback()) {
        FeedbackBox::Setup()->Show();
    } else {
        ConfirmBox::Setup()->AddMessageYesHasCloseBtn(Localization::Get("s_noti"),
                                                      Localization::Get("s_make_game_better"));
    }
}

Routine RateBox::RateTut() {
    // Comes before the check, so the hint's parts are hidden even when no hint will play.
    StopRateTut();
    if (!kHasHint() || kHintShown() != 0) co_return;
    // The hand has its own starting point and borrows only the distance from the first star to the
    // last.
    const Vec2 acrossTheStars =
        starsActiveTut.back()->GetObject().LocalPosition() - starsActiveTut.front()->GetObject().LocalPosition();
    for (int round = 0; round < 2; ++round) {
        handTut->SetLocalPosition(kHandStart);
        // Five stars have four gaps, so the hand takes 4 * 0.25 = 1 second and arrives as the
        // fifth star lights.
        Tween::MoveLocal(*handTut, kHandStart + acrossTheStars, kSecondsPerHintStar * (kStars - 1)).With(Ease::Linear);
        // A hint dismissed in the first round stays hidden in the second, while the loop runs on
        // to its end.
        startTut->SetActive(!isHintDismissed);
        for (const Ref<Image>& star : starsActiveTut) {
            star->SetEnabled(true);
            co_await Seconds(kSecondsPerHintStar);
        }
        co_await Seconds(0.05f);
        StopRateTut();
        co_await Seconds(0.03f);
    }
    // Reached after two rounds of 1.25 + 0.05 + 0.03 seconds, about 2.7 in all.
    kHintShown.Set(1);
}

void RateBox::StopRateTut() {
    for (const Ref<Image>& star : starsActiveTut) star->SetEnabled(false);
    Tween::KillAll(*handTut);
    startTut->SetActive(false);
}

}  // namespace game
