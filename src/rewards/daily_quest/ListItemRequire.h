#pragma once

#include <vector>

#include "core/types/TypeItem.h"

namespace game {

/// The items that past days have asked for, so that each has its turn before any comes again.
struct ListItemRequire {
    /// What does not parse counts as empty.
    static ListItemRequire Load();
    void Save() const;

    /// Adds one of `pool` that is not listed yet. When there is none, the list starts over.
    TypeItem DrawNext(const std::vector<TypeItem>& pool);

    std::vector<TypeItem> items;
};

}  // namespace game
