/*
 * Shows one page at a time and turns it by swipe or arrow, keeping dots and arrows in step. Both
 * ways meet in SwitchPage, which sweeps the old page out and starts InPage for the new one.
 * _currentPage changes at once, while _isPlayEffect refuses further turns until the new page is at
 * rest.
 */
#include "game/shops/common/swipe_pager.h"

#include "engine/core/binder.h"
#include "engine/core/templates.h"
#include "game/screens/common/fades.h"
#include "game/shops/common/page_list_control.h"
#include "game/shops/common/shop_actions.h"
#include "game/shops/common/sweep.h"

namespace vellora {

void SwipePager::Bind(Binder& bind) {
  bind.Child("pages", _holder);
  bind.Children("pages", _listPage);
  bind.Child("dots", _pageList);
  bind.Child("previousPage", _previous);
  bind.Child("nextPage", _next);
  bind.Action("Turn", &SwipePager::Turn);
}

// Being hidden ends a turn half way, so it is finished here.
void SwipePager::OnEnabled() {
  _entering.Stop();
  _isPlayEffect = false;
  for (int i = 0; i < std::ssize(_listPage); ++i) {
    if (i == _currentPage) {
      ShowAtRest(_listPage[i]);
    } else {
      _listPage[i]->SetActive(false);
    }
  }
  // The dots are made anew because pages may have been added or cleared since.
  _pageList->InitNew(_listPage.size(), _currentPage);
  _pageList->SetActive(_listPage.size() > 1);
  ShowPosition();
}

void SwipePager::Rewind() {
  _currentPage = 0;
  OnEnabled();
}

// Leaves _currentPage as it is, so call Rewind once the new pages are added.
void SwipePager::ClearPages() {
  // The list is emptied first, so it never holds a page that is being destroyed.
  for (const Ref<Object>& page : std::exchange(_listPage, {})) {
    page->SetActive(false);
    page->Destroy();
  }
}

// Dots and arrows do not count the new page until OnEnabled or Rewind runs.
Object& SwipePager::AddPage(std::string_view path) { return *_listPage.emplace_back(Templates::Spawn(path, _holder)); }

void SwipePager::OnAfterFrame() {
  // TakeSwipe is not called during a turn or while the shops are shut, so such a swipe is not used
  // up. One beyond either end is used up without effect.
  const int page = _currentPage + (_isPlayEffect || !shop::IsOpen() ? 0 : sweep::TakeSwipe());
  if (page >= 0 && page < std::ssize(_listPage)) SwitchPage(page);
}

void SwipePager::Turn(int step) {
  if (_isPlayEffect) return;
  shop::PlayButtonSound();
  sweep::Aim(step);
  // Does not check the range; ShowPosition hides the arrow that would lead past an end.
  SwitchPage(_currentPage + step);
}

void SwipePager::SwitchPage(int page) {
  if (page == _currentPage) return;
  sweep::Out(_listPage.at(_currentPage));
  _currentPage = page;
  _entering.Stop();
  _entering = Start(InPage(page));
  ShowPosition();
}

void SwipePager::ShowPosition() {
  _pageList->SetPage(_currentPage);
  _previous->SetActive(_currentPage > 0);
  _next->SetActive(_currentPage + 1 < std::ssize(_listPage));
}

// Refuses turns for 0.85 s: the 0.1 s delay and the 0.75 s sweep.
Routine SwipePager::InPage(int page) {
  _isPlayEffect = true;
  co_await Seconds(sweep::kDelay);
  sweep::In(_listPage.at(page));
  co_await Seconds(sweep::kSeconds);
  _isPlayEffect = false;
}

}  // namespace vellora
