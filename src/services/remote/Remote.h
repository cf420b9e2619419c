#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "services/remote/RemoteConfigController.h"

namespace game {

/// A remote setting with its default, read anew at every call: `constexpr Remote<int> kTimeChase{"time_chase", 7}`.
/// `T` is `bool`, `int`, `float` or `std::string_view`.
template <class T>
struct Remote {
    auto operator()() const {
        if constexpr (std::is_same_v<T, bool>) return RemoteConfigController::GetBoolConfig(key, fallback);
        if constexpr (std::is_same_v<T, int>) return RemoteConfigController::GetIntConfig(key, fallback);
        if constexpr (std::is_same_v<T, float>) return RemoteConfigController::GetFloatConfig(key, fallback);
        if constexpr (std::is_same_v<T, std::string_view>)
            return RemoteConfigController::GetStringConfig(key, fallback);
    }

    std::string_view key;
    T fallback;
};

/// A setting that is divided by. A value of 0 or less gives the default.
template <class T>
struct RemoteDivisor {
    T operator()() const {
        const T value = Remote<T>{key, fallback}();
        return value > 0 ? value : fallback;
    }

    std::string_view key;
    T fallback;
};

/// Whole numbers joined by dots: "7.15.20".
struct RemoteList {
    /// Nothing when any piece is not a number.
    std::optional<std::vector<int>> operator()() const;

    /// The numbers before the first piece that is none.
    std::vector<int> Leading() const;

    std::string_view key;
    std::string_view fallback;
};

}  // namespace game
