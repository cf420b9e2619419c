#pragma once

#include "core/app/Config.h"
#include "core/data/Stored.h"

/// An older family of saved values, which the seven-day gift still uses.
namespace game::LWDataManager {

/// -1 while nothing has been claimed.
constexpr Stored<int> LastDayRewardIndex{"LAST_DAY_REWARD2_INDEX", -1, kFlushed};
constexpr StoredFamily<StoredFlag> IsGetRewarded{{"GET_REWARD2_", false, StoredFlag::IsOne, kFlushed}};
constexpr StoredFamily<StoredFlag> IsOwnedCharacter{{"OWNED_CHARACTER_", false, StoredFlag::IsOne, kFlushed}};
constexpr Stored<int> LastVersionCode{"LAST_VERSION_CODE", 0, kFlushed};
constexpr Stored<std::string> kTimestamp{"LAST_DAY_REWARDED2", "0", kFlushed};

inline void SetLastVersionCode() { LastVersionCode.Set(Config::versionCode); }

inline DateTime ReadTimestamp(DateTime defaultValue) {
    return kTimestamp() == "0" ? defaultValue : DeserializeDate(kTimestamp()).value_or(defaultValue);
}

inline void WriteTimestamp(DateTime time) { kTimestamp.Set(SerializeDate(time)); }

}  // namespace game::LWDataManager
