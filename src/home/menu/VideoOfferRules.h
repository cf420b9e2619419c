#pragma once

namespace game {

/// How often home may offer a reward for a video: a few times a day, and some minutes apart.
class VideoOfferRules {
public:
    /// Whether the offer is due. Asking is also what renews the quota on a new day.
    static bool IsShowPopupAds();
    /// Uses one unit of the quota, whether or not a video is then watched.
    static void CountVideoOffer();
};

}  // namespace game
