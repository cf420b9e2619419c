/*
 * Keeps one slot for each ad format and turns loads and showings into events that reach the
 * listeners as mailbox tasks. A load changes its slot only when its notice runs, so a caller sees
 * no new ad before then. The display is touched only for an ad that counts as loaded, or to take
 * down a banner that is up; as nothing loads before `Start`, a missing display is not reached.
 */
#include "platform/ads/AdNetwork.h"

#include <utility>

#include "platform/Settings.h"
#include "platform/ads/NoticeThread.h"

namespace platform {

using enum AdFormat;

AdNetwork::AdNetwork(Role role, const Settings& settings, Mailbox mailbox) : role(role), mailbox(std::move(mailbox)) {
    // The parameter has been moved from by now, so the thread must take the member. A simulated
    // clock makes it run in lockstep.
    if (role == Role::Primary) thread = std::make_unique<NoticeThread>(this->mailbox, settings.simulated.has_value());

    const AdSupply supply = role == Role::Primary ? settings.adsPrimary : settings.adsFallback;
    if (supply == AdSupply::Interstitial) faults.load = {Banner, Rewarded};
    // Comes second so that being offline overrides a supply of interstitials alone.
    if (supply == AdSupply::None || settings.offline) faults.load = {Banner, Interstitial, Rewarded};
}

// Defined here because `NoticeThread` is an incomplete type in the header, and `unique_ptr` needs
// it whole to delete it.
AdNetwork::~AdNetwork() = default;

void AdNetwork::Start(const std::string& appId, AdDisplay& adDisplay) {
    display = &adDisplay;
    Log::Debug("The {} ad network starts for the app {}", Name(), appId);
}

void AdNetwork::ValidateIntegration() const {
    Log::Debug("The {} ad network {} a display", Name(), display ? "has" : "lacks");
}

void AdNetwork::SetAppPaused(bool paused) const {
    Log::Debug("The {} ad network sees the app {}", Name(), paused ? "pause" : "resume");
}

void AdNetwork::Load(AdFormat format, const std::string& unit, AdListener listener) {
    Slot& slot = slots.at(format);
    slot.unit = unit;
    // The outcome is settled now, from the unit just stored, but applied later. After two quick
    // loads the tickets are 1 and 2: the first notice finds 2 in the slot and returns without a
    // word to its listener. The slot reference stays good because the map neither gains nor loses
    // entries.
    Report([this, &slot, ticket = ++slot.ticket, isFilled = CanLoad(format), listener = std::move(listener)] {
        if (ticket != slot.ticket) return;
        slot.isLoaded = isFilled;
        UpdateBanner();
        if (listener) listener(isFilled ? AdEvent::Loaded : AdEvent::FailedToLoad);
    });
}

void AdNetwork::LoadBanner(const std::string& unit, BannerSize size, AdListener listener) {
    bannerSize = size;
    bannerListener = listener;
    Load(Banner, unit, std::move(listener));
}

bool AdNetwork::IsLoaded(AdFormat format) const {
    // The fallback's rewarded video ignores the slot, so neither a showing nor `Destroy` uses it
    // up.
    return role == Role::Fallback && format == Rewarded ? CanLoad(format) : slots.at(format).isLoaded;
}

void AdNetwork::Show(AdFormat format, AdListener listener) {
    const AdListener report = Reporting(std::move(listener));
    // `OpenSpot` comes last, so the screen is claimed only for an ad that can be shown. The load
    // is spent even if the screen is refused.
    const bool opens = IsLoaded(format) && !faults.show.contains(format) && display->OpenSpot(format, report);
    slots.at(format).isLoaded = false;
    report(opens ? AdEvent::Opened : AdEvent::FailedToShow);
}

void AdNetwork::SetBannerVisible(bool visible) {
    isBannerVisible = visible;
    UpdateBanner();
}

void AdNetwork::Destroy(AdFormat format) {
    Slot& slot = slots.at(format);
    slot.isLoaded = false;
    // Makes the ticket of a load still under way stale, so its notice does nothing.
    ++slot.ticket;
    if (format == Banner) SetBannerVisible(false);
}

bool AdNetwork::CanLoad(AdFormat format) const {
    return display && !faults.load.contains(format) && !faults.loadOfUnit.contains(Unit(format));
}

void AdNetwork::Report(Mailbox::Task notice) const {
    if (thread) {
        thread->Send(std::move(notice));
    } else {
        mailbox.Post(std::move(notice));
    }
}

AdListener AdNetwork::Reporting(AdListener listener) const {
    // Events become notices rather than direct calls, so a listener never runs inside the call
    // that caused the event. An empty listener is dropped here.
    return [this, listener = std::move(listener)](AdEvent event) {
        if (listener) Report(std::bind_front(listener, event));
    };
}

void AdNetwork::UpdateBanner() {
    const bool belongsUp = isBannerVisible && IsLoaded(Banner) && !faults.show.contains(Banner);
    // Acts only on a change, so callers may call this after anything that could matter, even a
    // load of another format.
    if (std::exchange(isBannerUp, belongsUp) == belongsUp) return;
    if (belongsUp) {
        display->ShowBanner(bannerSize, Reporting(bannerListener));
    } else {
        display->HideBanner();
    }
}

}  // namespace platform
