/*
 * Keeps the scroll view, the dots and the arrows in agreement about the page. Nothing notifies it
 * of a new list: OnLateUpdate compares the controller's buttons with what it last saw, and on a
 * change rebuilds the dots and jumps to the opening page. Arrows, dots and the settling after a
 * drag all go through GoToPage, which owns the one running glide. The scroll position, from 0 to
 * 1, is the source of the current page except during a glide, when the target page counts.
 */
#include "apps/scenes/level_pager.h"

#include <algorithm>
#include <cmath>

#include "apps/scenes/panel_transition.h"
#include "apps/scenes/ui_style.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_content.h"
#include "engine/ui/ui_image.h"
#include "session/level_button.h"
#include "session/level_controller.h"
#include "session/level_list.h"
#include "session/multiplayer_handler.h"

namespace confluence {

using namespace engine;

namespace {

constexpr float kGlideSeconds = 0.35f;
constexpr float kDotSize = 14;
constexpr float kDotSpacing = 30;
constexpr Color kDotOn = ui::kInk;
constexpr Color kDotOff{1, 1, 1, 0.3f};

}  // namespace

void LevelPager::OnStart() {
  if (Button* b = previousPage.Get()) ui::OnClick(*b, *this, &LevelPager::PreviousPage);
  if (Button* b = nextPage.Get()) ui::OnClick(*b, *this, &LevelPager::NextPage);
}

// Never below 1, even with an empty list, so the clamp in GoToPage always has a valid range.
int LevelPager::PageCount() const {
  return std::max(1, _pages);
}

// Spreads the pages evenly over 0 to 1: with three pages they stand at 0, 0.5 and 1. A single page
// gives 0, which also avoids dividing by zero.
float LevelPager::PagePosition(int page) const {
  return PageCount() > 1 ? static_cast<float>(page) / static_cast<float>(PageCount() - 1) : 0;
}

// The inverse of PagePosition, rounded: with four pages a position of 0.4 gives 1.2, so page 1.
int LevelPager::CurrentPage() const {
  const ScrollContent* s = scroll.Get();
  if (!s || PageCount() < 2) return 0;
  return static_cast<int>(
      std::lround(s->HorizontalNormalizedPosition() * static_cast<float>(PageCount() - 1)));
}

void LevelPager::GoToPage(int page, bool animate) {
  ScrollContent* s = scroll.Get();
  if (!s) return;
  _targetPage = std::clamp(page, 0, PageCount() - 1);
  auto& tweens = GetWorld().GetSystem<TweenSystem>();
  // Stop the old glide first, even for a jump, or it would go on overwriting the new position.
  tweens.Cancel(_glide);
  const float to = PagePosition(_targetPage);
  if (!animate) {
    s->SetHorizontalNormalizedPosition(to);
    return;
  }
  Tween glide;
  glide.from = s->HorizontalNormalizedPosition();
  glide.to = to;
  glide.duration = kGlideSeconds;
  // Unscaled time lets pages turn while game time is slowed or stopped.
  glide.time = TweenTime::Unscaled;
  glide.easing = &EaseOutCubic;
  glide.owner = Handle<EngineObject>(s);
  // The callback holds a handle, not the pointer, so a view destroyed in mid-glide is skipped.
  glide.onValue = [target = Handle<ScrollContent>(s)](float position) {
    if (ScrollContent* view = target.Get()) view->SetHorizontalNormalizedPosition(position);
  };
  _glide = tweens.Start(std::move(glide));
}

void LevelPager::OnLateUpdate() {
  LevelController* levels = LevelController::Instance(GetWorld());
  if (!levels) return;
  const auto count = static_cast<int>(levels->levelButtonsLst.size());
  LevelButton* first = count > 0 ? levels->levelButtonsLst.front().Get() : nullptr;
  // A rebuilt list may have as many buttons as before, so the first button is compared too. The
  // count starts at -1, so even an empty list is set up once.
  if (count != _buttonCount || first != _firstButton.Get()) {
    _buttonCount = count;
    _firstButton = first;
    // Rounds up: with nine a page, 9 levels make one page and 10 make two.
    ListChanged(static_cast<int>((count + LevelList::kLevelsPerPage - 1) / LevelList::kLevelsPerPage));
  }
  // A drag let go between two pages settles on the nearer one.
  auto& tweens = GetWorld().GetSystem<TweenSystem>();
  const bool pointerDown = GetWorld().GetSystem<InputSystem>().GetMouseButton(MouseButton::Left);
  // Waits for the button to be released and the glide to end, so it neither pulls against a drag
  // nor restarts its own glide each frame. The small tolerance keeps rounding errors from starting
  // another.
  if (!pointerDown && !tweens.IsRunning(_glide)) {
    const ScrollContent* s = scroll.Get();
    if (s && std::abs(s->HorizontalNormalizedPosition() - PagePosition(CurrentPage())) > 1e-3f)
      GoToPage(CurrentPage());
  }
  // During a glide the target is shown, so the dots do not step through the pages passed on the
  // way.
  ShowPage(tweens.IsRunning(_glide) ? _targetPage : CurrentPage());
}

void LevelPager::ListChanged(int pages) {
  // Set before the calls below, since both depend on PageCount.
  _pages = pages;
  MakeDots(PageCount());
  GoToPage(OpeningPage(), false);
}

// Looks for the button that carries the record at playerLastLevel and returns its page: index 10
// is on page 1 with nine a page. An index out of range or a record with no button opens page 0.
int LevelPager::OpeningPage() const {
  MultiplayerHandler* handler = MultiplayerHandler::instance(GetWorld());
  LevelController* levels = LevelController::Instance(GetWorld());
  if (!handler || !levels || handler->playerLastLevel < 0 ||
      handler->playerLastLevel >= static_cast<int>(handler->UserGameData.size()))
    return 0;
  const auto& record = handler->UserGameData[static_cast<std::size_t>(handler->playerLastLevel)];
  for (std::size_t i = 0; i < levels->levelButtonsLst.size(); ++i) {
    const LevelButton* button = levels->levelButtonsLst[i].Get();
    if (button && button->_myLevelData == record) return static_cast<int>(i / LevelList::kLevelsPerPage);
  }
  return 0;
}

void LevelPager::MakeDots(int pages) {
  RectTransform* row = dots.Get();
  if (!row) return;
  for (WorldObject* child : row->Owner().transform().Children()) GetWorld().Destroy(*child);
  _dots.clear();
  // One page needs no dots.
  if (pages < 2) return;
  for (int i = 0; i < pages; ++i) {
    // Centres the row on its parent: three dots stand at -30, 0 and 30, two at -15 and 15.
    const float x = (static_cast<float>(i) - static_cast<float>(pages - 1) / 2) * kDotSpacing;
    UiImage& dot = ui::Icon(GetWorld(), row->Owner(), "PageDot", ui::Art("Dot"), {0.5f, 0.5f},
                            {kDotSize, kDotSize}, {x, 0}, kDotOff);
    auto& button = dot.Owner().AddComponent<Button>();
    dot.raycastTarget = true;
    // The index is captured by value, so each dot keeps its own page after the loop.
    ui::OnClick<LevelPager>(button, *this, [i](LevelPager& pager) { pager.GoToPage(i); });
    _dots.emplace_back(&dot);
  }
}

void LevelPager::ShowPage(int page) {
  for (std::size_t i = 0; i < _dots.size(); ++i)
    if (UiImage* dot = _dots[i].Get()) dot->color = static_cast<int>(i) == page ? kDotOn : kDotOff;
  // Hides an arrow that has nowhere to go; with a single page both are hidden.
  if (Button* b = previousPage.Get()) b->Owner().SetActive(page > 0);
  if (Button* b = nextPage.Get()) b->Owner().SetActive(page < PageCount() - 1);
}

}  // namespace confluence
