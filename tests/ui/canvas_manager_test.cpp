/*
 * Checks how CanvasManager opens, stacks, closes and rejects screens, on a bare scene whose usual
 * screens are three small templates added under UI/. The stacking is read back from the scene tree
 * itself. Two more tests cover fitting a panel to the safe area and searching the tree by name.
 */
#include "ui/canvas_manager.h"

#include "engine/log.h"
#include "support/bare_scene.h"
#include "ui/transform_find_extensions.h"

namespace fb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CanvasManagerTest : public BareSceneTest {
 protected:
  CanvasManagerTest() {
    assets->AddDocument("UI/A.yaml", "{name: A, BaseUIMenu: {UILayer: Popup}}");
    assets->AddDocument("UI/B.yaml", "{name: B, BaseUIMenu: {UILayer: Popup}}");
    assets->AddDocument("UI/M.yaml", "{name: M, BaseUIMenu: {UILayer: Menu}}");
  }
  /// From the bottom up.
  std::string Showing() {
    std::string names;
    for (const BaseUIMenu* menu : scene.root().GetAll<BaseUIMenu>())
      names += menu->active() ? menu->UIID : "";
    return names;
  }

  log::Capture log;
  CanvasManager& canvas = *Load("{CanvasScaler: {}, CanvasManager: {}}").Get<CanvasManager>();
};

TEST_F(CanvasManagerTest, ScreensAreKeptAndStackByLayerAndIndex) {
  canvas.OpenUI("A");
  // Index 0 puts B beneath A inside the popup layer, and M, though opened last, goes beneath both
  // because of its layer.
  canvas.OpenUI("B", {}, 0);
  canvas.OpenUI("M");
  EXPECT_EQ(Showing(), "MBA");
  canvas.CloseUI("B");
  EXPECT_EQ(Showing(), "MA");
  // Without an index B returns on top. The count of three menus below means that no second B was
  // made.
  canvas.OpenUI("B");
  EXPECT_EQ(Showing(), "MAB");
  EXPECT_EQ(scene.root().GetAll<BaseUIMenu>().size(), 3);
}

TEST_F(CanvasManagerTest, AScreenCanBeClosedAsOftenAsItWasOpened) {
  canvas.OpenUI("A");
  canvas.OpenUI("A");
  for (int i = 0; i < 3; ++i) canvas.CloseUI("A");
  EXPECT_THAT(log.Lines(log::Level::Error), ElementsAre("No Opened UI Name A"));
}

TEST_F(CanvasManagerTest, ANameWithoutAUsableTemplateOpensNothing) {
  assets->AddDocument("UI/Plain.yaml", "name: stray");
  assets->AddDocument("UI/Broken.yaml", "{name: stray, BaseUIMenu: {UILayer: Attic}}");
  for (const char* name : {"Missing", "Plain", "Broken"}) canvas.OpenUI(name);
  EXPECT_THAT(log.Lines(log::Level::Error), ElementsAre(HasSubstr("UI/Missing"), HasSubstr("no BaseUIMenu"),
                                                        HasSubstr("UI/Broken.yaml:1:")));
  EXPECT_TRUE(canvas.loaded().empty());
  EXPECT_FALSE(scene.root().Find("stray"));
}

TEST_F(CanvasManagerTest, APanelFollowsTheSafeArea) {
  Object& panel = Load("{stretch: true, UpdateCanvasSafeSize: {}}");
  // The area's middle is at 40 + 1140 / 2 = 610, which is 30 below the view's middle at 640.
  scene.view().safeArea = {0, 40, 720, 1140};
  Step();
  EXPECT_THAT(panel.size(), IsAt({720, 1140}));
  EXPECT_THAT(panel.position(), IsAt(Canvas(0, -30)));
}

TEST_F(CanvasManagerTest, DeepSearchesIgnoreCaseAndGoDepthFirst) {
  Object& top = Load("children: [{children: [{name: StarA, children: [{name: starB}]}]}, {name: stara}]");
  EXPECT_EQ(TransformFindExtensions::FindDeepChild(top, "STARA"), &Find("StarA"));
  // starB matches as well but is missing from the result, since the search does not go below a
  // match.
  EXPECT_THAT(TransformFindExtensions::FindDeepChildsWithStartName(top, "star"),
              ElementsAre(&Find("StarA"), &Find("stara")));
}

}  // namespace
}  // namespace fb
