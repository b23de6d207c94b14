#pragma once
// Turns the pages of the level list: nine levels a page, side by side in a horizontal scroll view. The
// arrows beside the grid turn one page, the dots below show which page is in view (and turn to theirs
// when pressed), and a drag that ends between pages settles on the nearer one. When the list is built
// again (every time the screen opens) it opens at the page of the first level not yet finished.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/render/tween.h"

namespace engine {
class Button;
class RectTransform;
class ScrollContent;
class UiImage;
}  // namespace engine
class LevelButton;

namespace confluence {

class LevelPager : public engine::Behaviour {
 public:
  engine::Handle<engine::ScrollContent> scroll;
  engine::Handle<engine::Button> previousPage, nextPage;
  /// The dots are made here, one per page.
  engine::Handle<engine::RectTransform> dots;

  int PageCount() const;
  /// The page nearest to the scroll position.
  int CurrentPage() const;
  /// Glides to page `page` (clamped); at once when `animate` is false.
  void GoToPage(int page, bool animate = true);
  void NextPage() { GoToPage(CurrentPage() + 1); }
  void PreviousPage() { GoToPage(CurrentPage() - 1); }

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  /// The list was built again: new dots, and the page of the first unfinished level.
  void ListChanged(int pages);
  int OpeningPage() const;
  void MakeDots(int pages);
  void ShowPage(int page);
  float PagePosition(int page) const;

  engine::Handle<LevelButton> _firstButton;
  int _buttonCount = -1;
  int _pages = 0;
  int _targetPage = 0;
  engine::TweenId _glide = 0;
  std::vector<engine::Handle<engine::UiImage>> _dots;
};

}  // namespace confluence
