#pragma once

#include "core/Prelude.h"
#include "services/update/UpdateStatus.h"

/// Asks the publisher's server for the newest version, and tells the player of it.
namespace game::UpdateCheck {

/// Whether this start asks at all.
bool IsDue();

/// For an owner that outlives the scenes.
Routine GetDataUpdateVersionHandle();

/// Shows the notice if the reply calls for one, and says whether it did.
bool SetUpdate(const UpdateStatus& updateData);

}  // namespace game::UpdateCheck
