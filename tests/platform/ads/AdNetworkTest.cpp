/*
 * Runs an ad through loading, showing and closing while the network reports from its own thread.
 * Notices reach the test only when the mailbox is run, and Viewer keeps the listener so that the
 * test can play the viewer's part.
 */
#include <gmock/gmock.h>

#include "platform/Settings.h"
#include "platform/ads/AdNetwork.h"
#include "support/Waiting.h"

using namespace platform;

namespace {

/// Leaves it to the test to say what the player does.
struct Viewer final : AdDisplay {
    bool OpenSpot(AdFormat, AdListener listener) override {
        report = std::move(listener);
        return true;
    }
    void ShowBanner(BannerSize, AdListener) override {}
    void HideBanner() override {}

    AdListener report;
};

}  // namespace

TEST(AdNetwork, NoticesFromItsOwnThreadArriveInOrderAndNoneOfADroppedLoad) {
    const Mailbox mailbox;
    Viewer viewer;
    AdNetwork network(AdNetwork::Role::Primary, Settings{}, mailbox);
    network.Start("app", viewer);

    // Repeated because the order in which the threads run differs from round to round.
    for (int round = 0; round < 50; ++round) {
        std::vector<AdEvent> events;
        const auto note = [&](AdEvent event) { events.push_back(event); };
        network.Load(AdFormat::Interstitial, "unit", note);
        // Dropped at once; a late notice of this load would add an event to the list and fail the
        // match.
        network.Destroy(AdFormat::Interstitial);
        network.Load(AdFormat::Rewarded, "unit", note);
        RunMailboxUntil(mailbox, [&] { return !events.empty(); });

        network.Show(AdFormat::Rewarded, note);
        // OpenSpot has stored the listener during Show, so it can be called straight away.
        viewer.report(AdEvent::Rewarded);
        viewer.report(AdEvent::Closed);
        // The loaded ad is used up, so a second show without a new load must fail.
        network.Show(AdFormat::Rewarded, note);
        RunMailboxUntil(mailbox, [&] { return events.size() >= 5; });

        using enum AdEvent;
        ASSERT_THAT(events, testing::ElementsAre(Loaded, Opened, Rewarded, Closed, FailedToShow));
    }
}
