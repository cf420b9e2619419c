#pragma once

#include "engine/base/Callback.h"
#include "platform/ads/AdDisplay.h"

namespace game {

using platform::AdEvent;
using platform::AdFormat;
using platform::BannerSize;

/// A listener for a network, which falls silent when its owner is gone.
using AdCallback = engine::Callback<AdEvent>;

}  // namespace game
