/*
 * Looks up the ids of the ad networks and their units, each a remote setting with a built-in value
 * beside its key. The keys must match the remote side letter for letter, so their spelling is part
 * of the contract. One switch decides whether the plain getters return the high or the low unit.
 */
#include "services/ads/AdUnits.h"

#include "services/remote/Remote.h"

namespace game::Config {
namespace {

using Id = Remote<std::string_view>;

// Off by default, which makes every format start with its low unit.
constexpr Remote<bool> kPriorityUnits{"on_off_load_priovity_key_admob_1", false};

constexpr Id kApp{"Admob_ID_Android", "house-3817264095128740~2093857146"};
constexpr Id kInterstitialHigh{"Admob_Interstitial_ID_Android_Hight", "house-3817264095128740/8361027459"};
constexpr Id kInterstitialLow{"Admob_Interstitial_ID_Android_LOW", "house-3817264095128740/5820736194"};
constexpr Id kBannerHigh{"Admob_Banner_ID_Android_Hight", "house-3817264095128740/1738290465"};
constexpr Id kBannerLow{"Admob_Banner_ID_Android_LOW", "house-3817264095128740/6402918357"};
constexpr Id kVideoHigh{"Admob_VideoReward_ID_Android_Hight", "house-3817264095128740/2946183705"};
constexpr Id kVideoLow{"Admob_VideoReward_ID_Android_LOW", "house-3817264095128740/6180453927"};

}  // namespace

bool HasPriorityUnits() { return kPriorityUnits(); }

std::string AdmobId() { return kApp(); }
// With the switch off this equals the `_LOW` getter, so a retry with the low unit would repeat the
// same request. Callers check `HasPriorityUnits` before they retry.
std::string Admob_Interstitial_ID() { return kPriorityUnits() ? kInterstitialHigh() : kInterstitialLow(); }
std::string Admob_Interstitial_ID_LOW() { return kInterstitialLow(); }
std::string Admob_Banner_ID() { return kPriorityUnits() ? kBannerHigh() : kBannerLow(); }
std::string Admob_Banner_ID_LOW() { return kBannerLow(); }
std::string Admob_Reward_ID() { return kPriorityUnits() ? kVideoHigh() : kVideoLow(); }
std::string Admob_Reward_ID_LOW() { return kVideoLow(); }

// These four have no high and low pair, so the switch does not affect them.
std::string IronsouceAppID() { return Id{"ironsource_app_id", "7fa91e04"}(); }
std::string Ironsouce_Interstitia_ID() { return Id{"ironsource_initial_id", "6829537"}(); }
std::string Ironsouce_VideoReward_ID() { return Id{"ironsource_video_id", "6829535"}(); }
std::string Ironsouce_Banner_ID() { return Id{"ironsource_banner_id", "0"}(); }

}  // namespace game::Config
