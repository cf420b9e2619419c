#include "engine/light/LightMaterial.h"

#include "engine/assets/ParseValue.h"

namespace engine {
namespace {

/// Near the lens the light burns toward white: by this much, and over this part of its reach.
constexpr float kGlare = 0.7f;
constexpr float kGlareReach = 0.25f;

}  // namespace

Color LightMaterial::At(float fraction) const {
    const float nearness = 1 - fraction;
    const float glare = Clamp01(1 - fraction / kGlareReach);
    const float strength = Lerp(1 - falloff, 1.f, nearness * std::sqrt(nearness));
    // The hue deepens as the light thins, or it would turn grey over a cool floor.
    const Color hue = Lerp(color, color * color, fraction);
    return Lerp(hue, kWhite, kGlare * glare * glare).WithAlpha(color.a * strength);
}

void ParseValue(std::string_view text, LightMaterial& value) {
    const std::vector<std::string_view> words = SplitList(text, ' ');
    if (words.empty() || words.size() > 2) throw BadValue("a colour and a falloff");
    value = {};
    ParseValue(words[0], value.color);
    if (words.size() == 2) ParseValue(words[1], value.falloff);
    if (value.falloff != Clamp01(value.falloff)) throw BadValue("a falloff from 0 to 1");
}

}  // namespace engine
