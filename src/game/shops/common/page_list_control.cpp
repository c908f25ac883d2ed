/*
 * Spawns one dot for each page and lights the current one by dimming the rest.
 */
#include "game/shops/common/page_list_control.h"

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "engine/ui/image.h"

namespace vellora {
namespace {

constexpr float kUnlitAlpha = 100 / 255.0f;

}  // namespace

void PageListControl::Bind(Binder& bind) { bind.RequiredField("dot", _page); }

void PageListControl::Init(int num, int page) {
  // With dots already there `num` is ignored, so a changed count needs InitNew.
  if (_listPage.empty()) {
    for (int i = 0; i < num; ++i) _listPage.push_back(Templates::Spawn<ui::Image>(_page, &Owner()));
  }
  SetPage(page);
}

void PageListControl::InitNew(int num, int page) {
  // Removes every child of the owner, so nothing but dots should live under it.
  Owner().DestroyChildren();
  _listPage.clear();
  Init(num, page);
}

void PageListControl::SetPage(int page) {
  // A page out of range leaves all dots dim.
  for (int i = 0; i < std::ssize(_listPage); ++i) _listPage[i]->SetAlpha(i == page ? 1 : kUnlitAlpha);
}

}  // namespace vellora
