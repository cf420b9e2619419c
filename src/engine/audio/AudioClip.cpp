/*
 * Loads what is known of a sound, its place and its length, without decoding it here, and hands
 * out clips that point to the one Info that Assets keeps for each name.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Assets.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/ParseValue.h"
#include "platform/audio/OggLength.h"

namespace engine {
namespace {

std::string FileOf(std::string_view name) { return "sound/" + std::string{name} + ".ogg"; }

}  // namespace

AudioClip::Info AudioClip::Info::Load(const std::string& name) {
    const std::string path = FileOf(name);
    // The length is in the first page and the last, and no page is longer than this.
    constexpr std::size_t kLongestPage = 27 + 255 + (255 * 255);
    const std::optional<double> seconds = platform::OggLength(Assets::Instance().ReadEnds(path, kLongestPage));
    if (!seconds) throw LoadError({path}, "this is no Ogg Vorbis sound");
    return {name, Assets::Instance().Find(path).value(), static_cast<float>(*seconds)};
}

// Clips of the same name share one Info, so comparing their pointers compares the sounds.
AudioClip::AudioClip(std::string_view name) : info(&Assets::Instance().Get<Info>(name)) {}

void ParseValue(std::string_view text, AudioClip& value) {
    // A missing file is reported as a BadValue, which lets AttributeReader name the attribute. A
    // file that is there but broken still throws the LoadError of Info::Load.
    if (!text.empty() && !Assets::Instance().Find(FileOf(text))) throw BadValue("the name of a sound");
    value = text.empty() ? AudioClip{} : AudioClip{text};
}

}  // namespace engine
