#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/util/Saturating.h"

namespace game {

/// The one draw rule of the reward tables: a number below the sum of the eligible rows' weights picks the first of them
/// whose running sum exceeds it. Null when they weigh nothing.
template <class Row, class IsEligible>
const Row* WeightedPick(const std::vector<Row>& rows, IsEligible isEligible) {
    const auto weightOf = [&](const Row& row) { return std::invoke(isEligible, row) ? row.weight : 0; };
    int total = 0;
    for (const Row& row : rows) total = SaturatingAdd(total, weightOf(row));

    int drawn = Random::Range(0, total);
    for (const Row& row : rows) {
        if (drawn < weightOf(row)) return &row;
        drawn -= weightOf(row);
    }
    return nullptr;
}

template <class Row>
const Row* WeightedPick(const std::vector<Row>& rows) {
    return WeightedPick(rows, [](const Row&) { return true; });
}

/// Several draws, in which a row may come more than once.
template <class Row>
std::vector<Row> WeightedPicks(const std::vector<Row>& rows, int count) {
    std::vector<Row> picks;
    for (int i = 0; i < count; ++i) {
        if (const Row* row = WeightedPick(rows)) picks.push_back(*row);
    }
    return picks;
}

}  // namespace game
