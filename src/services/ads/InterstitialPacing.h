#pragma once

namespace game {

/// After a won level or an Endless run: tries an interstitial at every few wins of the mode, and between those when
/// there has been none for a while. The first Mission levels are spared.
void CheckShowInitial();

}  // namespace game
