/*
 * Scrolls through any number of pages with a few reused page objects, and snaps to the nearest
 * page once a drag has slowed down. Setup lays out the page positions, fills the objects and
 * resets the dots; it needs what Start finds, so an early call is put off. After that, Update
 * handles the snap, and LateUpdate passes the nearest page to SetPageSelection, which refreshes
 * arrows, dots and page contents whenever that page changes.
 */
#include "screens/level_select/scroll_snap_rect_controller.h"

#include "engine/log.h"

namespace fb {
namespace {

// Canvas units.
constexpr int kPageGap = 20;
// The snap covers a share of the remaining distance each frame and would only creep closer, so
// within this distance it lands exactly.
constexpr float kSnapped = 0.5f;

/// Shows that many of the list, which grows by copies of `prefab` if it is too short, and hides the rest.
template <class T>
void ShowFirst(int count, std::vector<Ref<T>>& list, const T& prefab, Object& parent) {
  while (std::ssize(list) < count) list.push_back(&CopyOf(prefab, parent));
  // Surplus entries are hidden, not destroyed, so a later call with a larger count can use them
  // again.
  for (int i = 0; i < std::ssize(list); ++i) list[i]->object().SetShown(i < count);
}

}  // namespace

void ScrollSnapRectController::Validate(Checker& check) const {
  check.Has<ScrollView>(object());
  check.Positive(numPageIcon, lerpToSpeed, decelerationRate);
}

void ScrollSnapRectController::Start() {
  _scrollRectComponent = Get<ScrollView>();
  _container = _scrollRectComponent->content;
  if (_scrollRectComponent->horizontal == _scrollRectComponent->vertical) {
    log::Warn("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
  }
  // Horizontal wins when both directions are set and also when neither is.
  _horizontal = _scrollRectComponent->horizontal || !_scrollRectComponent->vertical;
  isStart = true;
}

void ScrollSnapRectController::Setup(int startPage, int totalPageNum, LevelClickHandler onButtonClick,
                                     Callback onButtonNumChange, bool setStartPage, GameType type) {
  onPageButtonNumChange = std::move(onButtonNumChange);
  curGameType = type;
  // Captures the arguments by value, because the setup may run after this call has returned.
  const Callback setup = [=, this] {
    _lerp = false;
    _scrollRectComponent->velocity = {0, 0};
    // At least one page, since ClampPage needs an upper bound that is not below 0. This must come
    // before SetPage, which uses the count, positions and page objects made here.
    SetPagePositions(std::max(totalPageNum, 1));
    SetPage(ClampPage(setStartPage ? startPage : _currentPage), onButtonClick);
    InitPageSelection();
    SetPageSelection(_currentPage);
  };
  if (isStart) return setup();
  StartRoutine(SetupOnceStarted(setup));
}

// The callback is taken by value so that the coroutine keeps its own copy while it waits.
Routine ScrollSnapRectController::SetupOnceStarted(Callback setup) {
  co_await Until([this] { return isStart; });
  setup();
}

std::vector<int> ScrollSnapRectController::GetPageButtonNum() const {
  // Count first, then value: three objects with 6 buttons each give {6, 6, 6}.
  return std::vector(_pageList.empty() ? kPageObjects : _pageList.size(), PagePrefab().GetNumButton());
}

int ScrollSnapRectController::GetTotalPageButtonNum() const {
  return _pageList.size() * PagePrefab().GetNumButton();
}

int ScrollSnapRectController::GetNearestPage() const {
  // Before Setup there are no positions to compare, and LateUpdate may already be asking.
  if (_pagePositions.empty()) return _currentPage;
  const auto away = [at = _container->anchoredPosition()](Vec2 page) { return distance(page, at); };
  return std::ranges::min_element(_pagePositions, {}, away) - _pagePositions.begin();
}

void ScrollSnapRectController::OnEndDrag(const PointerEvent&) {
  _dragging = false;
  isTouch = true;
}

void ScrollSnapRectController::Update() {
  if (_pageCount == 0) return;
  if (_lerp) return StepSnap();
  Vec2& velocity = _scrollRectComponent->velocity;
  // The snap waits until the finger is up and the coasting along the scroll axis is slower than
  // lerpToSpeed.
  if (!isTouch || _dragging || std::abs(_horizontal ? velocity.x : velocity.y) >= lerpToSpeed) return;
  isTouch = false;
  velocity = {0, 0};
  LerpToPage(GetNearestPage());
}

void ScrollSnapRectController::SetPagePositions(int pageCount) {
  _pageCount = pageCount;
  const Vec2i viewport = object().size();
  const int step = _horizontal ? viewport.x + kPageGap : viewport.y;
  const int length = pageCount * step;
  _container->SetSize(_horizontal ? Vec2(length, 0) : Vec2(0, length));
  _pagePositions.clear();
  for (int page = 0; page < pageCount; ++page) {
    // Positions are centred on the container. Three pages with a step of 400 have a length of 1200
    // and offsets of 400, 0 and -400: to show a later page, the container moves the other way.
    const int offset = length / 2 - step / 2 - page * step;
    _pagePositions.push_back(_horizontal ? Vec2(offset, 0) : Vec2(0, -offset));
  }
  ShowFirst(std::min(pageCount, kPageObjects), _pageList, PagePrefab(), *_container);
}

void ScrollSnapRectController::SetPage(int page, const LevelClickHandler& onButtonClick) {
  _currentPage = page;
  _container->SetAnchoredPosition(_pagePositions[page]);
  // Forgets what the objects hold, so all pages in reach are refilled even if their numbers are
  // unchanged; the level type may be another one now.
  heldPages_.fill(-1);
  FillPagesAround(page);
  for (BaseScrollPage* pageObject : _pageList) pageObject->SetupButton(onButtonClick);
}

void ScrollSnapRectController::FillPagesAround(int page) {
  // Keeps the window of three inside the list. Of 10 pages, page 0 gets 0 to 2, page 5 gets 4 to 6
  // and page 9 gets 7 to 9.
  const int first = std::max(0, std::min(page - 1, _pageCount - kPageObjects));
  for (int near = first; near < std::min(first + kPageObjects, _pageCount); ++near) {
    // Going from page 4 to 5 changes the window from 3, 4, 5 to 4, 5, 6. Only object 0 is
    // refilled, as 3 and 6 share it.
    if (std::exchange(heldPages_[near % kPageObjects], near) == near) continue;
    BaseScrollPage& pageObject = *_pageList[near % kPageObjects];
    pageObject.SetupData(near * pageObject.GetNumButton(), onPageButtonNumChange, curGameType);
    // The negated container position: when the container moves there, the two cancel out and the
    // page is centred.
    pageObject.object().SetAnchoredPosition(-_pagePositions[near]);
  }
}

void ScrollSnapRectController::InitPageSelection() {
  // With -1 as the previous page, the SetPageSelection that follows in Setup does not take its
  // early return.
  _previousPageSelectionIndex = curSelectPageSelectionIndex = -1;
  _showPageSelection = pageSelectionIcons != nullptr;
  if (!_showPageSelection) {
    return log::Warn("Different count of pages and selection icons - will not show page selection");
  }
  ShowFirst(std::min(numPageIcon, _pageCount), _pageSelectionImages, *pageSelectionPrefab,
            *pageSelectionIcons);
  for (int dot = 0; dot < std::ssize(_pageSelectionImages); ++dot) {
    _pageSelectionImages[dot]->Setup(dot + 1);
    _pageSelectionImages[dot]->ChangeState(false);
  }
}

void ScrollSnapRectController::SetPageSelection(int page) {
  // Called every frame, so it does nothing until the nearest page changes.
  if (_pageCount == 0 || std::exchange(_previousPageSelectionIndex, page) == page) return;
  SetShown(prevButton, page > 0);
  SetShown(nextButton, page < _pageCount - 1);
  if (_showPageSelection) LightDot(page);
  FillPagesAround(page);
}

void ScrollSnapRectController::LightDot(int page) {
  if (curSelectPageSelectionIndex >= 0) _pageSelectionImages[curSelectPageSelectionIndex]->ChangeState(false);
  // The light waits on the middle dot until the last pages come.
  const int dots = std::min(numPageIcon, _pageCount);
  // With 5 dots and 10 pages, pages 0 and 1 light dots 0 and 1, pages 2 to 7 all light dot 2, and
  // pages 8 and 9 light dots 3 and 4.
  const int dot = std::max(std::min(page, dots / 2), dots + page - _pageCount);
  curSelectPageSelectionIndex = dot;
  log::Debug("{} {}", dots, dot);
  // The number is set each time because one dot can stand for several pages.
  _pageSelectionImages[dot]->Setup(page + 1);
  _pageSelectionImages[dot]->ChangeState(true);
}

void ScrollSnapRectController::LerpToPage(int page) {
  _currentPage = ClampPage(page);
  _lerpTo = _pagePositions[_currentPage];
  _lerp = true;
}

void ScrollSnapRectController::StepSnap() {
  // If another page has become the nearest since the snap began, the snap turns to that one.
  if (_currentPage != _previousPageSelectionIndex) LerpToPage(_previousPageSelectionIndex);
  // At a rate of 10, a frame of 0.02 seconds covers a fifth of the way. The clamp keeps a frame
  // longer than 0.1 seconds from overshooting.
  const Vec2 next = mix(_container->anchoredPosition(), _lerpTo, Clamp01(decelerationRate * deltaTime()));
  _lerp = distance(next, _lerpTo) >= kSnapped;
  _container->SetAnchoredPosition(_lerp ? next : _lerpTo);
  if (!_lerp) _scrollRectComponent->velocity = {0, 0};
}

}  // namespace fb
