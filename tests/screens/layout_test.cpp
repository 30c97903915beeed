/*
 * Measures the game's screens on several window shapes, checking that what a player can press
 * fits, is large enough and does not overlap. Each test puts a window size into the shared options
 * and then enters a level, which launches the game anew, because the size is handed over at
 * launch. Screens are then opened directly through the canvas manager, given time to settle, and
 * measured. The boxes that are compared come from one helper, so they share one scale and origin.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/pointers.h"
#include "screens/screens_fixture.h"
#include "ui/native_ads_controller.h"

namespace fb {
namespace {

using UI = UIConfig;

class LayoutTest : public ScreensTest {
 protected:
  /// In canvas units from the middle.
  static Rect Bounds(const Object& object) {
    return Rect::FromCorners(object.ToWorld(object.rect().min()) * kCanvasPerWorld,
                             object.ToWorld(object.rect().max()) * kCanvasPerWorld);
  }

  // Walks the screen's objects once and compares each box with those met before it, so a pair is
  // checked a single time.
  void ExpectWidgetsToFit(const std::string& screen) {
    const Vec2 half = stage().scene().view().canvasSize() / 2.f;
    // Leaves out the lowest 100 units, where the banner goes: on a canvas of 720 by 1280, y may
    // run from -540 to 640.
    const Rect aboveBanner = Rect::FromCorners({-half.x, 100 - half.y}, half);
    std::vector<Rect> others;
    for (const Object* widget : CanvasManager::Ins->loaded().at(screen)->object().Subtree()) {
      const bool isAd = widget->Get<NativeAdsController>();
      // An ad card counts as one widget. Press targets inside it are left out, since they lie
      // within the card's box and would fail the overlap check.
      const bool isControl = widget->Get<PressHandler>() && !widget->GetInParents<NativeAdsController>();
      if (!widget->active() || !(isAd || isControl)) continue;
      SCOPED_TRACE(screen + "/" + widget->name);
      const Rect bounds = Bounds(*widget);
      EXPECT_TRUE(aboveBanner.Contains(bounds.min()) && aboveBanner.Contains(bounds.max()));
      // The shorter side decides, so a button of 200 by 80 fails.
      EXPECT_GE(std::min(bounds.width, bounds.height), 87.9f);
      EXPECT_TRUE(isAd || go->Reachable(*widget));
      EXPECT_FALSE(std::ranges::any_of(others, [&](const Rect& other) { return other.Overlaps(bounds); }));
      others.push_back(bounds);
    }
    // Without this, a screen on which nothing was found to measure would pass.
    EXPECT_FALSE(others.empty()) << screen;
  }

  /// The named buttons of a screen that is showing, and where they are.
  static std::vector<std::pair<std::string, Rect>> Buttons(const std::string& screen) {
    std::vector<std::pair<std::string, Rect>> buttons;
    for (const Object* widget : CanvasManager::Ins->loaded().at(screen)->object().Subtree()) {
      if (widget->active() && widget->Get<Button>()) buttons.emplace_back(widget->name, Bounds(*widget));
    }
    return buttons;
  }
};

TEST_F(LayoutTest, ButtonsAreBigEnoughApartAndClearOfTheBannerOnEveryShape) {
  levelCount = 6;
  for (const Vec2i size : {Vec2i(720, 1280), Vec2i(720, 1368), Vec2i(720, 1600), Vec2i(960, 1280)}) {
    SCOPED_TRACE(testing::PrintToString(size));
    options.size = size;
    Enter(0);
    for (const char* screen :
         {UI::Gameplay, UI::Home, UI::SelectLevel, UI::Win, UI::Lose, UI::ExtraLose, UI::ExtraLevelPopup,
          UI::Pause, UI::Hint, UI::AdBreak, UI::RewardAsk, UI::NormalAsk, UI::WifiPopup}) {
      CanvasManager::Ins->OpenUI(screen);
      player->Wait(2);
      ExpectWidgetsToFit(screen);
      CanvasManager::Ins->CloseUI(screen);
    }
  }
}

// A finger on its way to a button must not land on one of a popup that has just come in by itself.
TEST_F(LayoutTest, APopupThatComesByItselfLeavesTheButtonsBeneathItClear) {
  const std::pair<const char*, const char*> kOver[] = {{UI::ExtraLevelPopup, UI::Win},
                                                       {UI::Win, UI::Gameplay},
                                                       {UI::Lose, UI::Gameplay},
                                                       {UI::ExtraLose, UI::Gameplay},
                                                       {UI::AdBreak, UI::Gameplay}};
  for (const Vec2i size : {Vec2i(720, 1280), Vec2i(720, 1600), Vec2i(960, 1280)}) {
    options.size = size;
    Enter(0);
    for (const auto& [popup, beneath] : kOver) {
      SCOPED_TRACE(fmt::format("{} over {} on {}x{}", popup, beneath, size.x, size.y));
      CanvasManager::Ins->OpenUI(beneath);
      player->Wait(2);
      // Taken before the popup opens, so these are the places a finger may already be heading for.
      const auto below = Buttons(beneath);
      CanvasManager::Ins->OpenUI(popup);
      player->Wait(2);
      for (const auto& [name, bounds] : Buttons(popup)) {
        for (const auto& [belowName, belowBounds] : below) {
          EXPECT_FALSE(bounds.Overlaps(belowBounds)) << name << " lies on " << belowName;
        }
      }
      CanvasManager::Ins->CloseUI(popup);
      // Win lies beneath in the first pair and is the popup in the second, so it has to be closed
      // here to come in afresh. Gameplay may stay, as the remaining pairs lie over it.
      if (std::string(beneath) != UI::Gameplay) CanvasManager::Ins->CloseUI(beneath);
    }
  }
}

TEST_F(LayoutTest, TheTimeLeftStaysInSightBesideTheWinBanner) {
  for (const Vec2i size : {Vec2i(720, 1280), Vec2i(960, 1280)}) {
    SCOPED_TRACE(testing::PrintToString(size));
    options.size = size;
    // The win of level index 3 brings the offer of an extra level, and of the fixture's levels
    // only the extra one has a countdown.
    Enter(3);
    WinLevel();
    go->Click(UI::ExtraLevelPopup, "yes");
    player->Tap("gem");
    player->Wait(1);
    const Rect clock = Bounds(player->Find("countdown"));
    EXPECT_FALSE(clock.Overlaps(Bounds(go->Find(UI::Gameplay, "win-text"))));
    const Vec2 half = stage().scene().view().canvasSize() / 2.f;
    EXPECT_TRUE(Rect::FromCorners(-half, half).Contains(clock.min()) &&
                Rect::FromCorners(-half, half).Contains(clock.max()));
  }
}

}  // namespace
}  // namespace fb
