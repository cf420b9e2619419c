#pragma once

#include <map>
#include <vector>

#include "core/Prelude.h"

namespace game {

/// Copies of templates, kept for use again. A copy is handed back by deactivating it.
class Pool {
public:
    /// An active copy: the newest free one, or else a new one below `parent`. Empty for no template.
    Ref<Object> Take(const Template& source, Object& parent, std::optional<Placement> placement, bool forceNew);

    /// Makes free copies in advance.
    void Stock(const Template& source, Object& parent, int count);

    /// Removes all the template's copies, free or not.
    void Clear(const Template& source);

private:
    std::map<Template, std::vector<Ref<Object>>> copies;
};

}  // namespace game
