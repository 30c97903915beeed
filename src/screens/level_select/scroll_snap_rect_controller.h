#pragma once

#include <vector>

#include "engine/widgets/scroll_view.h"
#include "screens/level_select/page_level_controller.h"
#include "screens/level_select/scroll_page_icon_controller.h"

namespace fb {

/// Makes pages of its object's ScrollView, which snap into place. However many pages there are, three page
/// objects show them: page p is in object p mod 3, which is moved and refilled as p comes near.
class ScrollSnapRectController : public Component, public DragHandler {
 public:
  Required<BaseScrollPage> pagePrefab, longPagePrefab;
  Required<ScrollPageIconController> pageSelectionPrefab;
  /// Coasting turns into the snap below this many canvas units a second.
  float lerpToSpeed = 30;
  float decelerationRate = 10;  ///< how quickly the snap closes in, a second
  /// Shown while there is a page on that side.
  Ref<Object> prevButton, nextButton;
  /// The parent of the dots; without it there are none.
  Ref<Object> pageSelectionIcons;
  int numPageIcon = 5;  ///< fewer show if there are fewer pages

  /// Without `setStartPage` the current page stays. Before Start, this waits for it.
  void Setup(int startPage, int totalPageNum, LevelClickHandler onButtonClick, Callback onButtonNumChange,
             bool setStartPage, GameType type);
  /// Of each page object; before there are any, of the three that there may be.
  std::vector<int> GetPageButtonNum() const;
  int GetTotalPageButtonNum() const;
  int GetNearestPage() const;

  void Validate(Checker& check) const override;
  void Start() override;
  void Update() override;
  /// After the scroll view has moved, so that no frame shows a gap.
  void LateUpdate() override { SetPageSelection(GetNearestPage()); }
  void OnBeginDrag(const PointerEvent&) override { _lerp = _dragging = false; }
  void OnDrag(const PointerEvent&) override { _dragging = true; }
  void OnEndDrag(const PointerEvent&) override;

  COMPONENT(ScrollSnapRectController, Component, pagePrefab, longPagePrefab, pageSelectionPrefab, lerpToSpeed,
            decelerationRate, prevButton, nextButton, pageSelectionIcons, numPageIcon)

 private:
  static constexpr int kPageObjects = 3;

  Routine SetupOnceStarted(Callback setup);
  const BaseScrollPage& PagePrefab() const { return IsLongScreen() ? *longPagePrefab : *pagePrefab; }
  int ClampPage(int page) const { return std::clamp(page, 0, _pageCount - 1); }
  void SetPagePositions(int pageCount);
  void SetPage(int page, const LevelClickHandler& onButtonClick);
  /// Refills the page objects that do not hold the pages around this one yet.
  void FillPagesAround(int page);
  void InitPageSelection();
  void SetPageSelection(int page);
  void LightDot(int page);
  void LerpToPage(int page);
  void StepSnap();

  Ref<ScrollView> _scrollRectComponent;
  Ref<Object> _container;
  bool isStart = false;
  bool _horizontal = true;
  GameType curGameType = GameType::Normal;
  Callback onPageButtonNumChange;

  int _pageCount = 0;
  std::vector<Vec2> _pagePositions;  ///< where the container is while it shows each page
  std::vector<Ref<BaseScrollPage>> _pageList;
  std::array<int, kPageObjects> heldPages_{};  ///< the page in each object, or -1

  int _currentPage = 0;  ///< set or snapped to last
  bool _dragging = false;
  bool isTouch = false;  ///< a drag has ended, and its snap is still due
  bool _lerp = false;
  Vec2 _lerpTo{0};

  std::vector<Ref<ScrollPageIconController>> _pageSelectionImages;
  bool _showPageSelection = false;
  int _previousPageSelectionIndex = -1;  ///< a page
  int curSelectPageSelectionIndex = -1;  ///< a dot
};

}  // namespace fb
