#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/time/DateTime.h"

namespace game {

// Each saved value is one line: `Stored<int> CurrentLevel{"CURRENT_LEVEL", 0, kFlushed}` is read as `CurrentLevel()`
// and written with `CurrentLevel.Set(7)`. Nothing is cached, and what is not of the right form reads as absent.

/// Whether a write asks for a commit at the end of the frame. The others go with the next commit.
enum class Flush { No, Yes };
constexpr Flush kFlushed = Flush::Yes;

/// `T` is `int`, `float` or `std::string`.
template <class T>
struct Stored {
    using View = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    T operator()() const;
    void Set(View value) const;

    std::string_view key;
    View fallback{};
    Flush flush = Flush::No;
};

/// A yes or no, kept as 1 or 0.
struct StoredFlag {
    /// Which stored numbers mean yes.
    enum Test { IsOne, IsPositive };

    bool operator()() const;
    void Set(bool value) const;

    std::string_view key;
    bool fallback = false;
    Test test = IsOne;
    Flush flush = Flush::No;
};

/// A count that is never stored below 0.
struct StoredCount : Stored<int> {
    void Set(int value) const { Stored::Set(value < 0 ? 0 : value); }
};

/// A serialised date, always flushed. Reading one that is absent stores and returns the start of 1970.
struct StoredDate {
    DateTime operator()() const;
    void Set(DateTime value) const;

    std::string_view key;
};

/// A date as formatted text. Nothing means never.
struct StoredDateText {
    std::optional<DateTime> operator()() const;
    void Set(DateTime value) const;

    std::string_view key;
    Flush flush = Flush::No;
};

/// One stored value for each id. The id takes the place of the '%' in the key, or else is glued to its end.
template <class Value>
struct StoredFamily {
    auto operator()(int id) const { return At(KeyOf(id))(); }

    template <class T>
    void Set(int id, const T& value) const {
        At(KeyOf(id)).Set(value);
    }

    std::string KeyOf(int id) const {
        std::string key{pattern.key};
        return key.replace(std::min(key.find('%'), key.size()), 1, std::to_string(id));
    }

    Value At(std::string_view key) const {
        Value member = pattern;
        member.key = key;
        return member;
    }

    Value pattern;
};

}  // namespace game
