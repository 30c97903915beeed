/*
 * Drives the level select screen by touch and checks its paging: the page it opens on, the snap
 * after a swipe, the row of dots, and the few page objects that stand in for a long list. The
 * helpers read the state back from the live objects, so a test must have opened the screen before
 * it uses them. The level count has to be set before that too, because the catalogue is written at
 * launch.
 */
#include "engine/render/draw_scene.h"
#include "screens/level_select/scroll_snap_rect_controller.h"
#include "screens/screens_fixture.h"

namespace fb {
namespace {

using testing::ElementsAre;

class LevelPagesTest : public ScreensTest {
 protected:
  Object& Find(const std::string& name) { return go->Find(UIConfig::SelectLevel, name); }
  int Page() { return Find("scroll").Get<ScrollSnapRectController>()->GetNearestPage(); }

  /// The number of the first level on each page object, from left to right.
  std::vector<int> FirstLevels() {
    // This is a copy, so sorting it leaves the strip's own order alone. The sort is by place, so
    // the result does not depend on the order of the children.
    std::vector<Object*> pages = Find("strip").children();
    std::ranges::sort(pages, {}, [](Object* page) { return page->position().x; });
    std::vector<int> numbers;
    for (Object* page : pages) numbers.push_back(std::stoi(page->Find("number")->Get<Text>()->text));
    return numbers;
  }

  /// "..3.." for five dots of which the third is lit, and shows page 3.
  std::string Dots() {
    std::string dots;
    for (const Object* dot : Find("dots").children()) {
      const Object& number = *dot->Find("page-number");
      if (dot->shown()) dots += number.shown() ? number.Get<Text>()->text : ".";
    }
    return dots;
  }

  /// Toward the later pages if `way` is above 0.
  void Swipe(float way, float speed = 1500) {
    // A way of 300 presses at x 150 and glides left to -150, which brings in the next page. The
    // wait lets the snap finish.
    player->Press(Canvas(way / 2, 100));
    player->Glide(Canvas(-way / 2, 100), speed);
    player->Release();
    player->Wait(3);
  }
};

TEST_F(LevelPagesTest, OpensOnThePageThatThePlayerHasReached) {
  // Pages count from 0 and hold six levels. While levels are left, the page is progress / 6
  // rounded down: 29 gives 4 and 34 gives 5. With all of them done the rule differs: 35 of 35
  // expects 4, although level index 34 is on page 5.
  const struct {
    int levels, progress, page;
  } cases[] = {{30, 5, 0},  {30, 6, 1},  {30, 29, 4}, {35, 34, 5},
               {35, 35, 4}, {30, 31, 4}, {8, 7, 1},   {5, 5, 0}};
  for (const auto& [levels, progress, page] : cases) {
    levelCount = levels;
    OpenLevelSelect(progress);
    EXPECT_EQ(Page(), page) << progress << " of " << levels;
    EXPECT_NO_THROW(go->LevelCard(UIConfig::SelectLevel, page * 6));
  }
}

TEST_F(LevelPagesTest, SwipesSnapFromPageToPageAndTheDotsFollow) {
  levelCount = 38;
  OpenLevelSelect();
  // The first card of any page must come to rest on this same spot, which shows that a snap is
  // exact.
  const Vec2 rest = Player::At(go->LevelCard(UIConfig::SelectLevel, 0));
  for (float way : {-400, 100}) {  // beyond the end, and not far enough
    Swipe(way, 400);
    EXPECT_THAT(Player::At(go->LevelCard(UIConfig::SelectLevel, 0)), IsAt(rest));
  }
  std::vector<std::string> dots;
  for (int page = 1; page < 7; ++page) {
    Swipe(300);
    dots.push_back(Dots());
    EXPECT_THAT(Player::At(go->LevelCard(UIConfig::SelectLevel, page * 6)), IsAt(rest));
  }
  // 38 levels make seven pages but there are five dots, so the row slides: the lit dot stays in
  // the middle for pages 3 to 5 and moves on only near the end.
  EXPECT_THAT(dots, ElementsAre(".2...", "..3..", "..4..", "..5..", "...6.", "....7"));
  EXPECT_THROW(go->LevelCard(UIConfig::SelectLevel, 38), playtest::Stuck);
  EXPECT_THAT(Showing(), ElementsAre(UIConfig::SelectLevel)) << "a swipe is no click";

  go->Click(UIConfig::SelectLevel, "extra");
  const auto shown = [](const Object* dot) { return dot->shown(); };
  // The fixture's eight extra levels fill two pages.
  EXPECT_EQ(std::ranges::count_if(go->Find(UIConfig::SelectLevelExtra, "dots").children(), shown), 2);
}

TEST_F(LevelPagesTest, TenThousandLevelsNeedThreePagesWhichKeepUpWithAnyFling) {
  levelCount = 10000;
  OpenLevelSelect(6000);
  const std::vector<Object*> objects = CanvasManager::Ins->object().Subtree();
  // Runs on each frame, so the three pages must surround the nearest one even in mid-fling. At
  // page 1000 they start with levels 5995, 6001 and 6007.
  stage().onFrame = [&] {
    const int first = Page() * 6 + 1;
    ASSERT_THAT(FirstLevels(), ElementsAre(first - 6, first, first + 6));
  };
  for (float speed : {-200000, 130000}) {  // several pages a frame
    const int before = Page();
    Find("scroll").Get<ScrollView>()->velocity.x = speed;
    player->Step();
    EXPECT_GT(std::abs(Page() - before), 1);
    player->Wait(1);
    Swipe(300);
  }
  // The same pointers in the same order: scrolling reuses the objects and makes none.
  EXPECT_EQ(CanvasManager::Ins->object().Subtree(), objects);

  // Pictures are rasterised only when they are drawn.
  DrawList list;
  DrawScene(stage().scene(), {720, 1280}, list);
  int iconVertices = 0;
  for (const DrawList::Command& command : list.commands) {
    if (command.raster.picture == data().GetLevelData(0).LevelIcon.picture.get())
      iconVertices += command.vertexCount;
  }
  // An icon is four vertices, and the levels share one picture. Six icons are one full page, 18
  // all three.
  EXPECT_THAT(iconVertices / 4, testing::AllOf(testing::Ge(6), testing::Le(18)));
}

TEST_F(LevelPagesTest, TallScreensGetTheLongPagesAndTheBigIcons) {
  for (const int height : {1367, 1368}) {
    options.size = {720, height};
    OpenLevelSelect();
    const bool tall = height == 1368;
    EXPECT_EQ(Find("scroll").size().y == 1100, tall);
    EXPECT_EQ(go->LevelCard(UIConfig::SelectLevel, 0).Find("icon")->Get<Image>()->sprite,
              tall ? data().GetLevelData(0).BigLevelIcon : data().GetLevelData(0).LevelIcon);
  }
}

}  // namespace
}  // namespace fb
