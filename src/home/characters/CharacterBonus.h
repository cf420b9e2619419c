#pragma once

#include <string>

namespace game {

struct DataPlayerModle;

/// How much tougher and faster a character is than the standard one, in percent.
struct CharacterBonus {
    static CharacterBonus Of(const DataPlayerModle& character, const DataPlayerModle& standard);

    /// A line for each bonus that there is.
    std::string Describe() const;

    int _HP = 0;
    int _Speed = 0;
};

}  // namespace game
