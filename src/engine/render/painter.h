#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/polygon.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"

namespace fb {

/// A colour, or a blend of two from the top of a shape to its bottom.
struct Fill {
  Color top, bottom;

  Fill(Color color) : top(color), bottom(color) {}
  Fill(Color topColor, Color bottomColor) : top(topColor), bottom(bottomColor) {}
};

/// Draws smooth-edged shapes and pictures into a draw list. Coordinates are those of `matrix`, y up.
class Painter {
 public:
  /// From the coordinates being drawn in to pixels.
  Matrix matrix;
  /// The same for canvas units from the world's origin, for what is not drawn in its object's space.
  Matrix canvasMatrix;
  /// Multiplies the alpha of everything drawn.
  float alpha = 1;
  /// Draws the scene's objects on some layers, taking `matrix` as the canvas matrix.
  std::function<void(LayerMask)> drawLayers;

  /// Starts the list afresh, with `matrix` set for canvas units from the middle.
  Painter(DrawList& list, Vec2i pixels, float pixelsPerCanvasUnit);

  /// Pixels to one unit of the current coordinates, along the more stretched axis.
  float PixelsPerUnit() const;
  /// The nearest of a few fixed steps to how much larger than usual a canvas unit now is, in pixels, so that
  /// something which grows or shrinks is not rasterised anew every frame.
  float SteppedPixelsPerUnit(float extraScale = 1) const;

  void FillPolygon(std::span<const Vec2> outline, Fill fill);
  /// Runs along the inside of the outline.
  void StrokePolygon(std::span<const Vec2> outline, float width, Color color);
  /// With round ends and joints; the colour blends from `start` to `end` along it.
  void DrawLine(std::span<const Vec2> points, float width, Color start, Color end);
  /// Plain triangles, with hard edges.
  void DrawMesh(std::span<const Vec2> points, std::span<const int> triangles, Color color);

  void DrawSprite(const Sprite& sprite, const Rect& place, Color color = kWhite, bool silhouette = false);
  /// Only what lies within `part` of the sprite that would fill `place`.
  void DrawSpritePart(const Sprite& sprite, const Rect& place, std::span<const Vec2> part, Color color,
                      bool silhouette = false);
  /// The piece `source`, in fractions of the picture, stretched over `place` with hard edges, so that
  /// pieces meet without a seam. `scale` is how much larger than its native size the sprite is shown.
  void DrawSpritePiece(const Sprite& sprite, const Rect& source, const Rect& place, Color color,
                       float scale = 1);
  /// The sprite repeated so that `place` shows the stretch `source` of it, where 1 is one whole picture.
  void DrawTiled(const Sprite& sprite, const Rect& source, const Rect& place, Color color);
  /// The same point, moved to the corner of a pixel if the coordinates are neither turned nor mirrored.
  Vec2 Snapped(Vec2 point) const;

  /// Until PopClip, draws only within the upright box round this rectangle.
  void PushClip(const Rect& rect);
  void PopClip() { clips_.pop_back(); }
  /// Until EndLayer, draws onto a clear sheet.
  void BeginLayer();
  void EndLayer(Blend blend = Blend::Over, float layerAlpha = 1);

 private:
  struct Layer {
    size_t beginCommand;
    Rect drawn;
  };

  /// Takes the points to pixels, into `points_`, leaving out any that repeat the one before.
  void Project(std::span<const Vec2> points, float minimumGap = 0.01f);
  /// Gets ready for vertices that lie within `bounds`; false if none of them would be seen.
  bool Prepare(const Rect& bounds, const Raster& raster);
  /// The pixels in which this would leave nothing of what has been drawn so far. Only upright rectangles
  /// count.
  Rect HiddenBy(std::span<const Vec2> outline, Fill fill);
  /// Spares the commands from `first` on all work outside the area.
  void ClipCommands(size_t first, const Rect& area);
  void Clear();
  /// The colour as a vertex holds it, faded by `alpha`.
  DrawList::Rgba Packed(Color color) const;
  int AddVertex(Vec2 position, DrawList::Rgba color, Vec2 uv = {0, 0});
  /// Room for that many more indexes, three to a triangle.
  std::span<int> AddIndexes(size_t count);
  void AddQuad(int a, int b, int c, int d);
  /// Takes a closed outline into `points_` and `mitres_`; false if none of it would be seen.
  bool PrepareOutline(std::span<const Vec2> outline);
  /// `points_` moved outwards by some pixels, as new vertices; gives the first.
  int AddRing(float outwards, Color color);
  void JoinRings(int inner, int outer);
  /// Fills the outline, whose points have been added as vertices from `first` on.
  void AddInterior(std::span<const Vec2> outline, int first);
  Raster RasterFor(const Sprite& sprite, float scale, bool silhouette) const;
  void AddTextured(std::span<const Vec2> outline, const Rect& place, const Rect& source, const Raster& raster,
                   Color color);

  DrawList& list_;
  float pixelsPerCanvasUnit_;
  std::vector<Rect> clips_;
  std::vector<Layer> layers_;
  std::vector<Vec2> points_;
  std::vector<Vec2> mitres_;  ///< how each of `points_` moves when its two sides move a pixel outwards
};

/// The outline of a rectangle with round corners, with enough points to look smooth at that many pixels to a
/// unit.
Polygon RoundedRect(const Rect& rect, float radius, float pixelsPerUnit);
Polygon Ellipse(const Rect& rect, float pixelsPerUnit);

}  // namespace fb
