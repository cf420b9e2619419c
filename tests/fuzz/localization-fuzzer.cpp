// The table of texts, and the one-language file that stands in when it is missing, with the lookups and the check
// of their placeholders and colour tags.
#include "FuzzHost.h"
#include "core/text/Localization.h"
#include "engine/text/Markup.h"

using namespace game;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzHost();
    // Only the input is read: a table that holds no text does not bring in the game's own.
    Localization::loadFunction = [](const std::string&) { return std::optional<std::string>{}; };
    const std::string_view bytes = TextOf(data, size);
    if (Localization::LoadCSV(bytes)) {
        const TextRow languages = Localization::KnownLanguages();
        for (const std::string& language : languages) {
            Localization::SetLanguage(language);
            for (const auto& [key, texts] : Localization::Dictionary()) {
                engine::ParseMarkup(Localization::Get(key));
                Localization::GetWithFormat(key);
                Localization::Format(key, 1, "two", 3.5);
            }
        }
        Localization::Testlanguage();
    }
    Localization::Set("English", bytes);
    for (const auto& [key, text] : ParseKeyValues(bytes)) Localization::GetWithFormat("[" + key + "] " + text);
    return 0;
}
