/*
 * Answers questions about the machine from the data folder, sysfs and SDL, and passes page
 * addresses on to SDL. The constructor settles the id and copies the offline and simulated
 * choices, so the settings are not consulted again.
 */
#include "platform/Device.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "platform/Log.h"
#include "platform/RandomId.h"
#include "platform/Settings.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

constexpr std::pair<std::string_view, const char*> kLanguages[] = {
    {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},  {"el", "Greek"},
    {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},    {"fr", "French"},  {"he", "Hebrew"},
    {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},    {"C", "English"},  {"POSIX", "English"},
};

std::string LoadOrMakeId(const std::string& path) {
    std::string id = ReadFirstLine(path);
    // A stored id is kept if it is a non-empty run of lower-case hexadecimal digits, whatever its
    // length. Anything else, such as "12AB", is replaced and written back for the next start to
    // read.
    if (id.empty() || id.find_first_not_of("0123456789abcdef") != id.npos) {
        id = RandomId();
        WriteFileAtomically(path, id + '\n', Outlast::PowerCut);
    }
    return id;
}

bool IsPageAddress(std::string_view url) {
    // Schemes match in lower case only. Taking letters as unsigned keeps bytes above 127 from
    // turning negative and counting as control characters.
    return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace

Device::Device(const Settings& settings, const DataFolder& folder)
    : id(LoadOrMakeId(folder.PathOf("device-id"))),
      isReachable(!settings.offline),
      isSimulated(settings.simulated.has_value()) {}

std::string Device::ModelName() const {
    const std::string name = ReadFirstLine("/sys/class/dmi/id/product_name");
    return name.empty() ? "Linux desktop" : name;
}

std::string Device::SystemLanguage() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // Only the first locale, the most preferred, is read. No list at all falls back to "C" and so
    // gives "English", while a code that the table lacks, such as "bg", gives "Unknown".
    const std::string_view preferred = locales && locales->language ? locales->language : "C";
    for (const auto& [code, name] : kLanguages) {
        if (code == preferred) return name;
    }
    return "Unknown";
}

void Device::OpenUrl(const std::string& url) {
    // The check comes before the simulated branch, so a simulated run refuses the same addresses
    // as a real one.
    if (!IsPageAddress(url)) {
        Log::Warning("Refused to open \"{}\": it is no https, http or market address", url);
    } else if (isSimulated) {
        openedUrls.push_back(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

void Device::Vibrate() const { Log::Debug("Vibrate"); }

}  // namespace platform
