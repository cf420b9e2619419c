#pragma once

#include <vector>

#include "engine/assets/ParseValue.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A value over time. It holds still before its first key and after its last; a `bool` changes at its keys.
template <class T>
struct Curve {
    struct Key {
        float time = 0;
        T value{};
        /// Of the way to this key.
        Ease ease = Ease::InOutSine;
    };

    explicit operator bool() const { return !keys.empty(); }
    float End() const { return keys.empty() ? 0 : keys.back().time; }

    /// `unkeyed` when there are no keys.
    T At(float time, T unkeyed) const {
        if (keys.empty()) return unkeyed;
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if constexpr (!std::is_same_v<T, bool>) {
            if (next != keys.end()) {
                return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
            }
        }
        return last.value;
    }

    std::vector<Key> keys;
};

/// Keys as "time:value" or "time:value Ease" with commas between them, or one bare value.
template <class T>
void ParseValue(std::string_view text, Curve<T>& curve) {
    curve.keys.clear();
    const std::vector<std::string_view> pieces = SplitList(text, ',');
    for (const std::string_view piece : pieces) {
        const std::vector<std::string_view> halves = SplitList(piece, ':');
        const bool isBare = pieces.size() == 1 && halves.size() == 1 && halves[0] == piece;
        if (halves.size() != 2 && !isBare) throw BadValue("keys like time:value");

        typename Curve<T>::Key key;
        if (!isBare) ParseValue(halves[0], key.time);
        if (key.time < curve.End()) throw BadValue("keys in the order of their times");

        std::string_view value = halves.back();
        const std::size_t space = value.rfind(' ');
        if (const auto ease = EnumFromName<Ease>(value.substr(space + 1)); ease && space != std::string_view::npos) {
            key.ease = *ease;
            value = value.substr(0, value.find_last_not_of(' ', space) + 1);
        }
        ParseValue(value, key.value);
        curve.keys.push_back(key);
    }
}

}  // namespace engine
