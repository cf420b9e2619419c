#include "engine/base/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include "engine/base/TypeName.h"

namespace engine {
namespace {

struct Cells {
    std::deque<std::uint64_t> all;
    std::vector<std::uint64_t*> free;
};

// Never destroyed: handles in statics may be read until the process is gone.
Cells& TheCells() {
    static auto* const cells = new Cells;
    return *cells;
}

}  // namespace

Referable::Referable() {
    Cells& cells = TheCells();
    if (cells.free.empty()) cells.free.push_back(&cells.all.emplace_back());
    life.cell = cells.free.back();
    life.generation = *life.cell;
    cells.free.pop_back();
}

Referable::~Referable() {
    ++*life.cell;
    TheCells().free.push_back(life.cell);
}

void ThrowEmptyRef(const std::type_info& refType) { throw std::logic_error("used an empty " + TypeName(refType)); }

}  // namespace engine
