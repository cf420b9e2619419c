#pragma once

#include <functional>

#include "core/text/FormatText.h"
#include "core/text/TextFiles.h"
#include "engine/base/Callback.h"
#include "engine/base/Static.h"

/// The texts that the player reads, by key, from texts/Localization.csv. The table is loaded by its first reader.
namespace game::Localization {

using Rows = std::map<std::string, TextRow, std::less<>>;

/// In the current language, or else in the first. A key that has no text stands for itself.
std::string Get(std::string_view key);
std::string Get(std::string_view key, std::string_view language);
inline std::string Localize(std::string_view key) { return Get(key); }

template <class... Values>
std::string Format(std::string_view key, const Values&... values) {
    return FormatText(Get(key), values...);
}

/// Translates each "[key]" in the text. A text without any is a key itself.
std::string GetWithFormat(std::string_view contentFormat);

/// The name of one of the table's columns. A fresh install starts in the first.
std::string Language();
/// Stores the choice. A name that is no column leaves the game without texts until the next start.
void SetLanguage(const std::string& name);

bool Exists(std::string_view key);
const Rows& Dictionary();
const TextRow& KnownLanguages();
constexpr bool IsActive() { return true; }

/// Overrides the table. An empty `val` ends that.
void ReplaceKey(const std::string& key, const std::string& val);
void ClearReplacements();

/// Replaces the table, or with `merge` adds languages and texts to it. False for a header without a language.
bool LoadCSV(std::string_view bytes, bool merge = false);
bool Reload();

// The fallback table: one language, as in texts/English.txt, for when there is no table.
void SetText(const std::string& key, const std::string& value);
void Set(const std::string& languageName, TextPairs dictionary);
void Set(const std::string& languageName, std::string_view bytes);
void Load(const std::string& asset);

/// Logs each cell with a broken placeholder or colour tag, and says whether there was none.
bool Testlanguage();

/// When set, the source of text resources in place of the assets.
inline engine::Static<std::function<std::optional<std::string>(const std::string&)>> loadFunction;
/// Runs after a change of language.
inline engine::Static<engine::Action> onLocalize;

}  // namespace game::Localization
