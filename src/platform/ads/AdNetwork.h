#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/Mailbox.h"
#include "platform/ads/AdDisplay.h"

namespace platform {

class NoticeThread;
struct Settings;

/// The client of a built-in ad network. It holds one ad of each format, and loads, fails and reports like a real one.
/// It is called on the main thread, and its listeners are called there too, through the mailbox.
class AdNetwork {
public:
    /// The primary reports from a thread of its own. The fallback keeps a rewarded video ready unasked.
    enum class Role { Primary, Fallback };

    /// What goes wrong. The settings fill it in, and it may be changed at any time.
    struct Faults {
        std::set<AdFormat> load;
        std::set<std::string> loadOfUnit;
        std::set<AdFormat> show;
    };

    AdNetwork(Role role, const Settings& settings, Mailbox mailbox);
    ~AdNetwork();

    /// Until then nothing loads.
    void Start(const std::string& appId, AdDisplay& adDisplay);
    void ValidateIntegration() const;
    void SetAppPaused(bool paused) const;

    /// Takes the place of a load of that format which is still under way.
    void Load(AdFormat format, const std::string& unit, AdListener listener);
    /// Its listener also hears of clicks. It appears once it is loaded and visible.
    void LoadBanner(const std::string& unit, BannerSize size, AdListener listener);
    bool IsLoaded(AdFormat format) const;
    /// The unit that was asked for last.
    const std::string& Unit(AdFormat format) const { return slots.at(format).unit; }

    /// Uses up the loaded full-screen ad. `listener` hears of this showing and of no other.
    void Show(AdFormat format, AdListener listener);
    void SetBannerVisible(bool visible);

    /// Drops the ad, loaded or not. Nothing more is heard of its load.
    void Destroy(AdFormat format);

    Faults faults;

private:
    struct Slot {
        std::string unit;
        bool isLoaded = false;
        /// Tells the latest load from those that it has replaced.
        int ticket = 0;
    };

    const char* Name() const { return role == Role::Primary ? "primary" : "fallback"; }
    bool CanLoad(AdFormat format) const;
    void Report(Mailbox::Task notice) const;
    AdListener Reporting(AdListener listener) const;
    void UpdateBanner();

    const Role role;
    const Mailbox mailbox;
    std::unique_ptr<NoticeThread> thread;
    AdDisplay* display = nullptr;
    std::map<AdFormat, Slot> slots{{AdFormat::Banner, {}}, {AdFormat::Interstitial, {}}, {AdFormat::Rewarded, {}}};

    BannerSize bannerSize = BannerSize::Standard;
    AdListener bannerListener;
    bool isBannerVisible = false;
    bool isBannerUp = false;
};

}  // namespace platform
