#include "engine/core/ref.h"

#include <deque>
#include <vector>

namespace vellora {
namespace {

struct Cells {
  std::deque<std::uint32_t> all;
  std::vector<std::uint32_t*> free;
};

// Never destroyed, so that a handle in a static can be read at any time.
Cells& TheCells() {
  static Cells& cells = *new Cells;
  return cells;
}

}  // namespace

DeadReference::DeadReference() : std::logic_error("an empty handle was followed") {}

Referable::Referable() {
  Cells& cells = TheCells();
  if (cells.free.empty()) cells.free.push_back(&cells.all.emplace_back(0));
  _cell = cells.free.back();
  cells.free.pop_back();
  _generation = *_cell;
}

Referable::~Referable() {
  Expire();
  TheCells().free.push_back(_cell);
}

void Referable::Expire() { *_cell = _generation + 1; }

}  // namespace vellora
