#pragma once

#include <string>
#include <vector>

namespace game {

/// Replaces the local reminders with one at noon, one in the evening, and one for a player who stays away.
/// Each gets the text of a key drawn from `keyLocalize`.
void SetNotify(const std::vector<std::string>& keyLocalize);

}  // namespace game
