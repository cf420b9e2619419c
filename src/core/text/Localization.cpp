#include "core/text/Localization.h"

#include "core/Prelude.h"
#include "core/data/Stored.h"
#include "engine/Engine.h"
#include "platform/Platform.h"

namespace game::Localization {
namespace {

constexpr Stored<std::string> kLanguage{"Language", "English"};

Static<TextRow> mLanguages;
Static<Rows> mDictionary;
Static<TextPairs> mOldDictionary;
Static<TextPairs> mReplacement;
Static<std::string> mLanguage;
Static<std::optional<std::size_t>> mLanguageIndex;
Static<bool> localizationHasBeenSet;

std::optional<std::string> ReadResource(const std::string& name, const char* ending) {
    if (*loadFunction) return (*loadFunction)(name);
    const std::string path = "texts/" + name + ending;
    // The name may come from the save, and must not lead out of the folder.
    if (name.find('/') != std::string::npos || !Assets::Instance().Find(path)) return std::nullopt;
    return Assets::Instance().Read(path);
}

std::optional<std::size_t> ColumnOf(std::string_view language) {
    const auto found = std::ranges::find(*mLanguages, language);
    if (found == mLanguages->end()) return std::nullopt;
    return found - mLanguages->begin();
}

std::size_t ColumnOrFirst(std::string_view language) {
    if (!ColumnOf(language)) Log::Warning("Language not found: {}", language);
    return ColumnOf(language).value_or(0);
}

bool LoadDictionary(const std::string& language) {
    localizationHasBeenSet = true;
    if (const auto table = ReadResource("Localization", ".csv"); table && LoadCSV(*table)) return true;

    const std::string name = language.empty() ? *mLanguage : language;
    const auto fallback = ReadResource(name, ".txt");
    if (fallback) Set(name, *fallback);
    return fallback.has_value();
}

void LoadOnce() {
    if (!localizationHasBeenSet) LoadDictionary(kLanguage());
}

/// The column of each of the header's languages. Rows start a new one with their first text.
std::vector<std::size_t> AddColumns(const TextRow& header) {
    std::vector<std::size_t> columns;
    for (auto name = header.begin() + 1; name != header.end(); ++name) {
        if (!ColumnOf(*name)) {
            mLanguages->push_back(*name);
            for (auto& [key, texts] : *mDictionary) texts.push_back(texts.front());
        }
        columns.push_back(*ColumnOf(*name));
    }
    return columns;
}

void AddRecord(const TextRow& record, const std::vector<std::size_t>& columns, bool merge) {
    if (record.size() < 2 || record.front().empty()) return;
    TextRow& texts = (*mDictionary)[record.front()];
    if (!merge && !texts.empty()) {
        Log::Warning("Localization key '{}' is already present", record.front());
        texts.clear();
    }
    texts.resize(mLanguages->size());
    for (std::size_t i = 0; i < columns.size() && i + 1 < record.size(); ++i) texts[columns[i]] = record[i + 1];
}

std::string TextOf(std::string_view key, std::size_t column) {
    if (const auto found = mReplacement->find(key); found != mReplacement->end()) return found->second;
    if (const auto found = mDictionary->find(key); found != mDictionary->end()) {
        const TextRow& texts = found->second;
        return column < texts.size() && !texts[column].empty() ? texts[column] : texts.front();
    }
    const auto found = mOldDictionary->find(key);
    return found != mOldDictionary->end() ? found->second : std::string{key};
}

bool HasData() {
    if (KnownLanguages().empty()) Log::Error("No localization data present");
    return !mLanguages->empty();
}

}  // namespace

std::string Get(std::string_view key) {
    if (!HasData()) return {};
    if (!*mLanguageIndex) {
        mLanguageIndex = ColumnOrFirst(*mLanguage);
        mLanguage = (*mLanguages)[**mLanguageIndex];
    }
    return TextOf(key, **mLanguageIndex);
}

std::string Get(std::string_view key, std::string_view language) {
    return HasData() ? TextOf(key, ColumnOrFirst(language)) : std::string{};
}

std::string GetWithFormat(std::string_view contentFormat) {
    std::string text{contentFormat};
    std::size_t close = 0;
    for (std::size_t open = contentFormat.find('['); open != std::string::npos; open = contentFormat.find('[', close)) {
        const std::size_t next = contentFormat.find(']', open);
        if (next == std::string::npos) break;
        close = next;
        const std::string_view part = contentFormat.substr(open, close + 1 - open);
        text = Replaced(std::move(text), part, Get(Replaced(Replaced(std::string{part}, "[", ""), "]", "")));
    }
    return close == 0 ? Get(contentFormat) : text;
}

std::string Language() {
    LoadOnce();
    return *mLanguage;
}

void SetLanguage(const std::string& name) {
    if (name == *mLanguage) return;
    mLanguage = name;
    if (!name.empty() && mDictionary->empty() && !LoadDictionary(name)) return;

    if (const auto column = ColumnOf(name)) {
        if (!mDictionary->empty()) mOldDictionary->clear();
        mLanguageIndex = column;
        kLanguage.Set(name);
        (*onLocalize)();
    } else if (mOldDictionary->empty()) {
        mDictionary->clear();
        if (name.empty()) Host().prefs.Delete(kLanguage.key);
    }
}

bool Exists(std::string_view key) {
    const auto isHeld = [](std::string_view name) {
        return Dictionary().contains(name) || mOldDictionary->contains(name);
    };
    return isHeld(std::string{key} + " Mobile") || isHeld(key);
}

const Rows& Dictionary() {
    LoadOnce();
    return mDictionary;
}

const TextRow& KnownLanguages() {
    LoadOnce();
    return mLanguages;
}

void ReplaceKey(const std::string& key, const std::string& val) {
    mReplacement->erase(key);
    if (!val.empty()) mReplacement->emplace(key, val);
}

void ClearReplacements() { mReplacement->clear(); }

bool LoadCSV(std::string_view bytes, bool merge) {
    const std::vector<TextRow> records = ParseCsv(bytes);
    if (records.empty() || records.front().size() < 2) return false;
    if (!merge) {
        mDictionary->clear();
        mLanguages->clear();
    }
    const std::vector<std::size_t> columns = AddColumns(records.front());
    for (auto record = records.begin() + 1; record != records.end(); ++record) AddRecord(*record, columns, merge);

    if (mLanguage->empty()) mLanguage = Stored<std::string>{kLanguage.key, mLanguages->front()}();
    mLanguageIndex = ColumnOf(*mLanguage);
    localizationHasBeenSet = true;
    return true;
}

bool Reload() {
    mLanguage = "";
    return LoadDictionary(kLanguage());
}

void SetText(const std::string& key, const std::string& value) { (*mOldDictionary)[key] = value; }

void Set(const std::string& languageName, TextPairs dictionary) {
    mLanguage = languageName;
    kLanguage.Set(languageName);
    mOldDictionary = std::move(dictionary);
    mDictionary->clear();
    mLanguages = {languageName};
    mLanguageIndex->reset();
    localizationHasBeenSet = true;
    (*onLocalize)();
}

void Set(const std::string& languageName, std::string_view bytes) { Set(languageName, ParseKeyValues(bytes)); }

void Load(const std::string& asset) { Set(asset, ReadResource(asset, ".txt").value_or("")); }

}  // namespace game::Localization
