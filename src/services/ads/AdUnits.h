#pragma once

#include <string>

/// What the ad networks know the game and its ads by. All are remote settings, read at each use.
namespace game::Config {

/// Whether the dearer "Hight" units are tried first, and the "LOW" ones only after a failure.
bool HasPriorityUnits();

std::string AdmobId();
std::string Admob_Interstitial_ID();
std::string Admob_Interstitial_ID_LOW();
std::string Admob_Banner_ID();
std::string Admob_Banner_ID_LOW();
std::string Admob_Reward_ID();
std::string Admob_Reward_ID_LOW();

std::string IronsouceAppID();
std::string Ironsouce_Interstitia_ID();
std::string Ironsouce_VideoReward_ID();
std::string Ironsouce_Banner_ID();

}  // namespace game::Config
