/*
 * Checks that the localization table is complete and that what refers to it can be resolved. The
 * rows are parsed afresh from the CSV file, so that duplicates and empty cells can still be seen,
 * while language names and the keys used in templates are held against what Localization knows.
 * Faults go to the Report, and the checks are enlisted by the constants at the end.
 */
#include <set>

#include "check/ContentCheck.h"
#include "core/language/LanguageSpriteDictionary.h"
#include "core/text/Localization.h"
#include "engine/scene/Blueprint.h"

namespace check {
namespace {

using namespace game;

const std::string kFile = "texts/Localization.csv";

/// How many values the text takes; nothing when a placeholder is broken.
std::optional<std::size_t> ValuesTaken(const std::string& text) {
    // Tries 0 to 4 values and returns the first count that formats: a text with two placeholders
    // fails with 0 and 1 and gives 2. A text that needs more than four counts as broken.
    constexpr std::size_t kMost = 4;
    for (std::size_t count = 0; count <= kMost; ++count) {
        if (TryFormatText(text, TextRow(count))) return count;
    }
    return std::nullopt;
}

void CheckRows(Report& report) {
    const std::vector<TextRow> rows = ParseCsv(Assets::Instance().Read(kFile));
    // One more cell for the key in front: three languages make rows of four cells.
    const std::size_t cells = Localization::KnownLanguages().size() + 1;
    std::set<std::string> keys;
    for (const TextRow& row : rows) {
        const std::string& key = row.front();
        report.Expect(keys.insert(key).second, kFile, key + " is given twice");
        const bool isComplete = row.size() == cells && std::ranges::count(row, "") == 0;
        // The lines below read row[1] and start at row.begin() + 2, which is valid just for a
        // complete row with at least one language.
        if (!report.Expect(isComplete && cells > 1, kFile, key + " needs one text for each language")) continue;

        const auto takesTheSame = [&](const std::string& text) { return ValuesTaken(text) == ValuesTaken(row[1]); };
        // The first language is the measure for the others. It must itself give a count, because
        // two broken texts both give nullopt and would pass as equal.
        report.Expect(ValuesTaken(row[1]) && std::all_of(row.begin() + 2, row.end(), takesTheSame), kFile,
                      key + " has broken or unequal placeholders");
    }
    report.Expect(Localization::Testlanguage(), kFile, "a text has a broken placeholder or colour tag");
}

void CheckLanguages(Report& report) {
    for (const auto& language : LoadTable<LanguageSpriteDictionary>("Languages").Value) {
        report.Expect(std::ranges::count(Localization::KnownLanguages(), language.name) == 1, "tables/Languages.json",
                      language.name + " is no column of the texts");
    }
}

void CheckKeysOf(const Blueprint& blueprint, Report& report) {
    for (const Element& component : blueprint.components) {
        const Attribute* key = component.name.starts_with("UILocalize") ? component.Find("key") : nullptr;
        if (key) report.Expect(Localization::Exists(key->value), key->origin.file, "no text has the key " + key->value);
    }
    for (const Blueprint& child : blueprint.children) CheckKeysOf(child, report);
}

void CheckTemplateKeys(Report& report) {
    for (const std::string& name : Assets::Instance().List("templates", ".xml")) {
        // One Try for each template, so that a LoadError in one is noted and the rest are still
        // looked at.
        report.Try([&] { CheckKeysOf(Assets::Instance().Get<Blueprint>(name), report); });
    }
}

const Check kRows{CheckRows};
const Check kLanguages{CheckLanguages};
const Check kTemplateKeys{CheckTemplateKeys};

}  // namespace
}  // namespace check
