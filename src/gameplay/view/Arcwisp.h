#pragma once

#include <array>

#include "gameplay/view/LineGradient.h"
#include "gameplay/view/PathLine.h"

namespace game {

/// The level's path line, along which bands of colour run. It finds the level's player by itself.
class Arcwisp : public PathLine {
protected:
    void OnLateFrame() override;

private:
    static constexpr Color kYellow{1, 0.95f, 0};

    void UpdateLineMoveEffect();
    void UpdateLineGradient();

    /// The first spans the whole line, and stays.
    std::array<LineGradient, 4> gradientLines{{{{kYellow, 0}, {{1, 0.9f, 0}, 1}},
                                               {{kYellow, 0.09f}, {{1, 0.78f, 0}, 0.29f}},
                                               {{kYellow, 0.39f}, {{1, 0.73f, 0}, 0.59f}},
                                               {{kYellow, 0.69f}, {{1, 0.6f, 0}, 0.87f}}}};
};

}  // namespace game
