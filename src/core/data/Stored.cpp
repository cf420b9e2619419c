/*
 * Carries typed values to and from the host's preferences. Flags are kept through Stored<int> and
 * dates through Stored<std::string>, so those two do the storage work for the other types.
 */
#include "core/data/Stored.h"

#include "engine/Engine.h"
#include "platform/Platform.h"

namespace game {

using engine::Host;

template <class T>
T Stored<T>::operator()() const {
    // The branches are chosen at compile time, so each instantiation keeps just the call for its
    // own type.
    if constexpr (std::is_same_v<T, int>) return Host().prefs.GetInt(key, fallback);
    if constexpr (std::is_same_v<T, float>) return Host().prefs.GetFloat(key, fallback);
    if constexpr (std::is_same_v<T, std::string>) return Host().prefs.GetString(key, fallback);
}

template <class T>
void Stored<T>::Set(View value) const {
    if constexpr (std::is_same_v<T, int>) Host().prefs.SetInt(key, value);
    if constexpr (std::is_same_v<T, float>) Host().prefs.SetFloat(key, value);
    if constexpr (std::is_same_v<T, std::string>) Host().prefs.SetString(key, value);
    // The commit is requested after the value is set, so that it covers this write.
    if (flush == Flush::Yes) Host().prefs.Flush();
}

// The templates are defined in this source file, so a further type needs its own instantiation
// here or it fails to link.
template struct Stored<int>;
template struct Stored<float>;
template struct Stored<std::string>;

bool StoredFlag::operator()() const {
    const int number = Stored<int>{key, fallback}();
    // A stored 2 is no under IsOne but yes under IsPositive.
    return test == IsOne ? number == 1 : number > 0;
}

void StoredFlag::Set(bool value) const { Stored<int>{key, fallback, flush}.Set(value); }

DateTime StoredDate::operator()() const {
    const std::optional<DateTime> date = DeserializeDate(Stored<std::string>{key}());
    // A read can therefore write: when no date can be made from the text, the default replaces it.
    if (!date) Set({});
    return date.value_or(DateTime{});
}

void StoredDate::Set(DateTime value) const { Stored<std::string>{key, {}, kFlushed}.Set(SerializeDate(value)); }

std::optional<DateTime> StoredDateText::operator()() const { return ParseDate(Stored<std::string>{key}()); }

void StoredDateText::Set(DateTime value) const { Stored<std::string>{key, {}, flush}.Set(FormatDate(value)); }

}  // namespace game
