/*
 * Reuses inactive copies of a template before making new ones. A copy's own active flag is the
 * only record of whether it is free, so deactivating one that is still needed lets the next Take
 * hand it out.
 */
#include "core/util/Pool.h"

namespace game {

Ref<Object> Pool::Take(const Template& source, Object& parent, std::optional<Placement> placement, bool forceNew) {
    if (!source) return {};
    std::vector<Ref<Object>>& made = copies[source];
    // Empty references must go first, because the search below dereferences each entry.
    std::erase(made, nullptr);

    const auto free = std::find_if(made.rbegin(), made.rend(), [](const auto& copy) { return !copy->IsActiveSelf(); });
    if (forceNew || free == made.rend()) {
        const Ref<Object> copy = source.Create(&parent, placement);
        return made.emplace_back(copy);
    }
    // A reused copy stays under the parent it was made with, and without a placement it stays
    // where it was.
    const Ref<Object> copy = *free;
    if (placement) {
        copy->SetPosition(placement->position);
        copy->SetRotation(placement->rotation);
    }
    copy->SetActive(true);
    return copy;
}

void Pool::Stock(const Template& source, Object& parent, int count) {
    for (int i = 0; i < count; ++i) {
        // Forced to be new, or each round would take back the copy that the last one had just
        // freed.
        if (const Ref<Object> copy = Take(source, parent, std::nullopt, true)) copy->SetActive(false);
    }
}

void Pool::Clear(const Template& source) {
    for (const Ref<Object>& copy : std::exchange(copies[source], {})) {
        if (copy) copy->Remove();
    }
}

}  // namespace game
