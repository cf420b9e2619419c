/*
 * Compares a character's health and speed with the standard one's and words the advantages as text
 * for the player.
 */
#include "home/characters/CharacterBonus.h"

#include <cmath>

#include "core/text/Localization.h"
#include "home/characters/DataPlayer.h"

namespace game {
namespace {

/// To a hundredth, so that the error of a float cannot tip 10 over to 9 or 11.
double PercentAbove(double value, double standard) { return std::round((value / standard - 1) * 10000) / 100; }

// Moves a number by at most one: 9 and 11 both become 10, and 10 stays.
int NudgedToFives(int percent) {
    if (percent % 5 == 0) return percent;
    return (percent + 1) % 5 == 0 ? percent + 1 : percent - 1;
}

std::string Line(int percent, std::string_view key) { return fmt::format("+ {}% {}", percent, Localization::Get(key)); }

}  // namespace

// Health rounds up and speed drops its fraction: 12.5 above standard gives 13 for health but 12
// for speed. The standard's values must not be zero, as both are divisors.
CharacterBonus CharacterBonus::Of(const DataPlayerModle& character, const DataPlayerModle& standard) {
    return {._HP = static_cast<int>(std::ceil(PercentAbove(character.Hp, standard.Hp))),
            ._Speed = static_cast<int>(PercentAbove(character.speedMove, standard.speedMove))};
}

std::string CharacterBonus::Describe() const {
    if (_HP > 0 && _Speed > 0) return Line(_HP, "s_Health") + "\n" + Line(_Speed, "s_Speed");
    // Only a bonus that stands alone is nudged; with two lines both numbers appear as computed.
    // Zero or negative bonuses get no line.
    if (_Speed > 0) return Line(NudgedToFives(_Speed), "s_Speed");
    return _HP > 0 ? Line(NudgedToFives(_HP), "s_Health") : "";
}

}  // namespace game
