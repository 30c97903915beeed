/*
 * Draws small scenes and judges them by the red of single pixels. Shoot puts a blue sheet, which
 * has no red, under the test's objects, steps the scene and keeps the picture for Red to read. The
 * last test watches the program's memory instead, while the picture's size keeps changing.
 */
#include <fstream>

#include <unistd.h>

#include "playtest/photographer.h"
#include "support/bare_scene.h"

namespace fb {
namespace {

class DrawingTest : public BareSceneTest {
 protected:
  // Red counts on rows of 720 pixels, so it suits only a picture taken at a scale of 1.
  void Shoot(const std::string& children, float scale = 1) {
    // The text is appended to this YAML list, so it must begin with a new line and keep the same
    // indent. Empty text loads nothing and shoots the scene as it stands.
    if (!children.empty()) Load("children:\n  - {size: 2000, Shape: {color: \"#0000FF\"}}" + children);
    Step();
    picture_ = photographer_.Shoot(scene, scale);
  }
  /// How red the pixel at a canvas point is, from 0 to 1.
  float Red(int x, int y) const { return picture_.rgba.at(4 * ((640 - y) * 720 + 360 + x)) / 255.f; }

 private:
  playtest::Photographer photographer_;
  Bitmap picture_;
};

TEST_F(DrawingTest, LaterObjectsCoverEarlierOnesAndGroupsFade) {
  Shoot(R"(
  - {at: [0, 200], size: 200, Shape: {color: white}, children: [{size: 50, Shape: {color: "#000000"}}]}
  - {at: [0, -200], CanvasGroup: {alpha: 0.5}, children: [{size: 100, Shape: {color: white}}]}
  - {at: [200, 0], size: 100, Shape: {color: white, fillAmount: 0.5, fillOrigin: Top}}
  - {size: 100, hidden: true, Shape: {color: white}})");
  // Canvas y points up but rows run down: the point (0, 200) is column 360 of row 440.
  EXPECT_EQ(Vec2(Red(0, 200), Red(80, 200)), Vec2(0, 1));
  EXPECT_NEAR(Red(0, -200), 0.5f, 0.01f);
  // Half a fill from the top covers y from 0 to 50, so the point at -25 stays blue.
  EXPECT_EQ(Vec2(Red(200, -25), Red(200, 25)), Vec2(0, 1));
  EXPECT_EQ(Red(0, 0), 0);
}

TEST_F(DrawingTest, MasksKeepTheInsideOrTheOutside) {
  Shoot(R"(
  - {at: [0, 400], size: 100, Shape: {ellipse: true}, Mask: {}, children: [{size: 200, Shape: {}}]}
  - {size: 100, Shape: {ellipse: true}, Mask: {outside: true}, children: [{size: 200, Shape: {}}]}
  - {at: [0, -400], size: 100, RectMask: {}, children: [{size: 200, Shape: {}}]})");
  // A point 45 right and 45 up is about 64 from the centre: beyond the ellipse's radius of 50, yet
  // within its box. A mask that went by the box would fail here.
  EXPECT_EQ(Vec2(Red(0, 400), Red(45, 445)), Vec2(1, 0));
  EXPECT_EQ(Vec2(Red(0, 0), Red(45, 45)), Vec2(0, 1));
  EXPECT_EQ(Vec2(Red(45, -355), Red(55, -400)), Vec2(1, 0));
}

// The level's line is drawn over whatever of the level moves past it, but under what comes after the level.
TEST_F(DrawingTest, AnOverlayGoesOverTheRestOfItsRootObjectOnly) {
  Shoot(R"(
  - children:
      - {at: [0, 200], CanvasGroup: {alpha: 0.5}, children: [{size: 100, Overlay: {}, Shape: {color: white}}]}
      - {at: [0, -200], size: 100, Overlay: {}, Shape: {color: white}}
  - {at: [0, 200], size: 200, Shape: {color: "#000000"}}
  - {at: [0, -200], size: [200, 40], Shape: {color: "#000000"}})");
  // The black shapes come later in the same root object, yet the overlays lie over them. The first
  // keeps its group's alpha, and half of white over black gives 0.5.
  EXPECT_NEAR(Red(0, 200), 0.5f, 0.01f);
  EXPECT_EQ(Vec2(Red(0, -200), Red(80, -200)), Vec2(1, 0));

  Faults faults;
  assets->AddDocument("cover.yaml", "{at: [0, 200], size: 300, Shape: {color: \"#000000\"}}");
  ASSERT_TRUE(TemplateBuilder::Instantiate(*assets, "cover", scene.root(), faults));
  // The cover is a separate child of the scene's root, and so goes over the earlier object's
  // overlay.
  Shoot("");
  EXPECT_EQ(Red(0, 200), 0);
}

/// Of the whole program, in MiB.
int MemoryInUse() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  // The product comes before the shift: 25600 pages of 4096 bytes are 104857600 bytes, or 100 MiB.
  return static_cast<int>(resident * sysconf(_SC_PAGESIZE) >> 20);
}

TEST_F(DrawingTest, MemoryStaysFlatThroughEverySizeOfWindow) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "AddressSanitizer holds on to freed memory for a while";
#endif
  // A mask draws on a sheet of the window's size.
  Shoot("\n  - {size: 100, Shape: {ellipse: true}, Mask: {}, children: [{size: 200, Shape: {}}]}");
  // Measured after a first shot, so that what is set up once doesn't count as growth.
  const int before = MemoryInUse();
  // The scale runs from 0.5 to 0.972, so sheets kept for past sizes would pile up.
  for (int i = 0; i < 60; ++i) Shoot("", 0.5f + 0.008f * i);
  EXPECT_LT(MemoryInUse() - before, 40);
}

}  // namespace
}  // namespace fb
