/*
 * Turns shapes, lines, meshes and sprites into the triangles and commands of a DrawList. A draw
 * projects its points to pixels in the shared points_; Prepare then rejects what is faded out or
 * clipped away, or makes sure that the last command fits; the Add functions append vertices and
 * indexes to that command. They must therefore run only after Prepare has returned true, and
 * before anything else projects or opens a command. clips_ and layers_ are stacks, so pushes and
 * pops have to pair up.
 */
#include "engine/render/painter.h"

#include <utility>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/picture.h"

namespace fb {
namespace {

using Kind = DrawList::Command::Kind;

constexpr Color kClear{0, 0, 0, 0};
constexpr Rect kWholePicture{0, 0, 1, 1};
constexpr int kMaxTiles = 4096;

/// Lines are built from a disc: whole for the joints, and its middle column stretched for the segments.
const Sprite& Disc() {
  static const Sprite disc{
      Picture::FromSvg(
          R"(<svg viewBox="0 0 2 2" width="2" height="2"><circle cx="1" cy="1" r="1" fill="#fff"/></svg>)"),
      {1, 1}};
  return disc;
}

/// From fractions of the picture, y up, to its bordered texture.
Vec2 TextureCoordinates(Vec2 fraction, Vec2 rasterSize) {
  // Skips the border of one pixel and turns y over. With a raster 62 wide, 0 becomes 1/64 and 1
  // becomes 63/64, while a fraction one pixel outside lands on the texture's very edge.
  const Vec2 texel = Vec2(fraction.x, 1 - fraction.y) * rasterSize + 1.f;
  return glm::clamp(texel / (rasterSize + 2.f), 0.f, 1.f);
}

Rect OnWholePixels(const Rect& rect) {
  return Rect::FromCorners(glm::floor(rect.min()), glm::ceil(rect.max()));
}

/// The directions along a quarter turn, both ends included, close enough for an arc of that radius.
const std::vector<Vec2>& QuarterTurn(float radiusInPixels) {
  // Each segment count is computed once and kept. A radius of 64 pixels gives 1.3 * 8 = 10.4, so
  // 11 segments and 12 directions; the cap of 32 matches the last slot of the array.
  static std::array<std::vector<Vec2>, 33> bySegments;
  const int segments = radiusInPixels > 0 ? std::min(std::ceil(1.3f * std::sqrt(radiusInPixels)), 32.f) : 1;
  std::vector<Vec2>& arc = bySegments[segments];
  for (int i = arc.size(); i <= segments; ++i) arc.push_back(Direction(90.f * i / segments));
  return arc;
}

// Goes counter-clockwise from the right end of the top right corner. Each corner reuses the same
// arc, with the axis turned by another quarter. For an ellipse the four centres fall together, so
// neighbouring arcs repeat the point where they meet.
Polygon WithRoundCorners(const Rect& rect, Vec2 radii, float pixelsPerUnit) {
  const std::vector<Vec2>& arc = QuarterTurn(std::max(radii.x, radii.y) * pixelsPerUnit);
  const Rect centers = rect.Grown(-radii);
  Polygon outline;
  outline.reserve(4 * arc.size());
  Vec2 axis{1, 0};
  for (Vec2 corner : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
    for (Vec2 d : arc)
      outline.push_back(centers.At(corner) + (axis * d.x + Perpendicular(axis) * d.y) * radii);
    axis = Perpendicular(axis);
  }
  return outline;
}

}  // namespace

Polygon RoundedRect(const Rect& rect, float radius, float pixelsPerUnit) {
  if (radius <= 0) return CornersOf(rect);
  // Limited to half the shorter side, beyond which the corner centres would change places.
  return WithRoundCorners(rect, Vec2(std::min({radius, rect.width / 2, rect.height / 2})), pixelsPerUnit);
}

Polygon Ellipse(const Rect& rect, float pixelsPerUnit) {
  return WithRoundCorners(rect, rect.size() / 2.f, pixelsPerUnit);
}

// Canvas space has its origin in the middle and y up, pixels have theirs at the top left and y
// down. On 800 by 600 pixels at scale 1, (0, 100) becomes (400, 200). The first clip is the whole
// surface, which FillPolygon reads back as the screen.
Painter::Painter(DrawList& list, Vec2i pixels, float pixelsPerCanvasUnit)
    : matrix(Compose(Vec2(pixels) / 2.f, 0, Vec2(1, -1) * pixelsPerCanvasUnit)),
      canvasMatrix(matrix),
      list_(list),
      pixelsPerCanvasUnit_(pixelsPerCanvasUnit),
      clips_{Rect::FromCorners({0, 0}, pixels)} {
  list.size = pixels;
  Clear();
}

float Painter::PixelsPerUnit() const {
  const Vec2 stretch = StretchOf(matrix);
  return std::max(stretch.x, stretch.y);
}

// Rounds the scale up to a step, so that a sprite which changes size smoothly asks for few
// different rasters. A scale of 1.5 takes 1.7, while 1.01 stays at 1 thanks to the two percent of
// slack. Above the table it goes to the next power of two, so 12 takes 16.
float Painter::SteppedPixelsPerUnit(float extraScale) const {
  const float scale = PixelsPerUnit() * extraScale / pixelsPerCanvasUnit_;
  for (float step : {0.15f, 0.3f, 0.55f, 0.75f, 1.f, 1.3f, 1.7f, 2.3f, 3.f, 4.5f, 7.f, 10.f}) {
    if (scale <= step * 1.02f) return step * pixelsPerCanvasUnit_;
  }
  return std::exp2(std::ceil(std::log2(std::min(scale, 1e4f)))) * pixelsPerCanvasUnit_;
}

void Painter::FillPolygon(std::span<const Vec2> outline, Fill fill) {
  const bool flat = fill.top == fill.bottom;
  const Rect screen = clips_.front(), hidden = HiddenBy(outline, fill);
  // What was drawn before cannot show through, so it is dropped. A flat colour then needs no
  // triangles, but a gradient is still drawn over the background. HiddenBy reports nothing while a
  // layer is open, which keeps Clear from removing commands that layers_ refers to.
  if (hidden == screen) {  // a backdrop, or a screen over the level
    Clear();
    list_.background = Packed(fill.top);
    if (flat) return;
  } else if (!hidden.empty() && hidden.width == screen.width && hidden.max().y == screen.height) {  // a floor
    // A band over the full width down to the bottom edge: earlier commands are cut off at its top,
    // so the pixels beneath it are not filled twice.
    ClipCommands(0, {0, 0, screen.width, hidden.y});
  }
  if (!PrepareOutline(outline)) return;

  // The edge fades out over one pixel.
  const int inner = AddRing(-0.5f, fill.top);
  // AddRing gave all corners the top colour. Heights are measured in the shape's own space, so the
  // gradient turns with it, and from points_, because Project may have dropped corners of the
  // outline.
  if (!flat) {
    const Rect bounds = BoundsOf(outline);
    const Matrix back = glm::affineInverse(matrix);
    const std::span ring = std::span(list_.vertices).last(points_.size());
    for (size_t i = 0; i < ring.size(); ++i) {
      const float height = (Apply(back, points_[i]).y - bounds.y) / bounds.height;
      ring[i].color = Packed(mix(fill.bottom, fill.top, Clamp01(height)));
    }
  }
  // The interior is triangulated from points_ but indexes the inner ring, which has the same
  // corners in the same order.
  JoinRings(inner, AddRing(0.5f, kClear));
  AddInterior(points_, inner);
}

// The stroke lies inside the outline. At 3 pixels the rings sit at 0.5 clear, -0.5 and -2.5 in
// colour, and -3.5 clear, which leaves half coverage at 0 and -3.
void Painter::StrokePolygon(std::span<const Vec2> outline, float width, Color color) {
  if (!PrepareOutline(outline)) return;
  const float depth = std::max(width * PixelsPerUnit(), 1.f);
  int previous = AddRing(0.5f, kClear);
  for (const auto& ring : {std::pair(-0.5f, color), {0.5f - depth, color}, {-0.5f - depth, kClear}}) {
    const int next = AddRing(ring.first, ring.second);
    JoinRings(next, std::exchange(previous, next));
  }
}

void Painter::DrawLine(std::span<const Vec2> points, float width, Color start, Color end) {
  const float pixels = width * PixelsPerUnit();
  Project(points, std::max(1.f, pixels / 16));
  if (points_.empty() || !(pixels > 0)) return;
  // Thinning may have dropped the last point, and the line must still end there.
  if (const Vec2 last = Apply(matrix, points.back()); distance(last, points_.back()) > 0.01f)
    points_.push_back(last);

  const float opacity = std::max(start.a, end.a) * alpha;
  if (opacity <= 0) return;
  // Draws the line at full strength into a layer and fades the layer instead. With end alphas of
  // 0.8 and 0.4 and a painter alpha of 0.5, the layer holds 1 and 0.5 and is put down at 0.4. The
  // inner call finds an opacity of 1, so it does not come back here.
  if (opacity < 1) {  // the pieces overlap, which would show
    const float kept = std::exchange(alpha, 1);
    const float peak = std::max(start.a, end.a);
    BeginLayer();
    DrawLine(points, width, start.WithAlpha(start.a / peak), end.WithAlpha(end.a / peak));
    EndLayer(Blend::Over, opacity);
    alpha = kept;
    return;
  }

  const Raster raster{Disc().picture.get(), Disc().picture->RasterSize(std::ceil(pixels / 2) * 2)};
  // With a raster 8 wide, a line of 8 pixels reaches 4 * 10 / 8 = 5 from its middle, so the quad
  // takes in the clear border.
  const float reach = pixels / 2 * (raster.size.x + 2) / raster.size.x;  // the border included
  if (!Prepare(BoundsOf(points_).Grown(Vec2(reach)), raster)) return;
  DrawList::Rgba color{};
  for (size_t i = 0; i < points_.size(); ++i) {
    const Vec2 p = points_[i];
    // The colour goes by the number of points passed, not by length. The lower bound of 1 lets a
    // single point through as a dot.
    const float along = i / std::max(1.f, points_.size() - 1.f);
    const DrawList::Rgba before = std::exchange(color, Packed(mix(start, end, along)));
    const auto corner = [&](Vec2 uv) { return AddVertex(p + (uv * 2.f - 1.f) * reach, color, uv); };
    AddQuad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
    if (i == 0) continue;
    // The segment samples only u = 0.5, the disc's middle column, so its long edges are as soft as
    // the joints.
    const Vec2 q = points_[i - 1], side = Perpendicular(Normalized(p - q)) * reach;
    AddQuad(AddVertex(q - side, before, {0.5f, 0}), AddVertex(p - side, color, {0.5f, 0}),
            AddVertex(p + side, color, {0.5f, 1}), AddVertex(q + side, before, {0.5f, 1}));
  }
}

void Painter::DrawMesh(std::span<const Vec2> points, std::span<const int> triangles, Color color) {
  // A gap of 0 keeps each point, so the caller's indexes still fit.
  Project(points, 0);
  if (!Prepare(BoundsOf(points_), {})) return;
  // The command may already hold vertices of an earlier draw, and indexes count from its first
  // one.
  const int first = list_.commands.back().vertexCount;
  const DrawList::Rgba packed = Packed(color);
  for (Vec2 point : points_) AddVertex(point, packed);
  // Leaves out an unfinished last triangle: 7 indexes give 6.
  const std::span indexes = AddIndexes(triangles.size() / 3 * 3);
  for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = first + triangles[i];
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& place, Color color, bool silhouette) {
  if (!sprite || place.empty()) return;
  const Vec2 scale = place.size() / sprite.size;
  const Raster raster = RasterFor(sprite, std::max(scale.x, scale.y), silhouette);
  // Grown by one raster pixel on each side to show the clear border, while `place` still tells
  // where the picture itself lies.
  const Rect r = place.Grown(place.size() / Vec2(raster.size));
  AddTextured(std::array{r.min(), r.At({1, 0}), r.max(), r.At({0, 1})}, place, kWholePicture, raster, color);
}

void Painter::DrawSpritePart(const Sprite& sprite, const Rect& place, std::span<const Vec2> part, Color color,
                             bool silhouette) {
  if (!sprite || place.empty()) return;
  const Vec2 scale = place.size() / sprite.size;
  AddTextured(part, place, kWholePicture, RasterFor(sprite, std::max(scale.x, scale.y), silhouette), color);
}

void Painter::DrawSpritePiece(const Sprite& sprite, const Rect& source, const Rect& place, Color color,
                              float scale) {
  if (!sprite || place.empty()) return;
  const Raster raster = RasterFor(sprite, scale, false);
  // Stays half a pixel inside the picture, so that filtering does not mix the clear border into
  // the seams between pieces.
  const Rect clearOfBorder = Intersection(source, kWholePicture.Grown(-0.5f / Vec2(raster.size)));
  AddTextured(std::array{place.min(), place.At({1, 0}), place.max(), place.At({0, 1})}, place, clearOfBorder,
              raster, color);
}

// `source` counts in tiles, so a width of 3 shows three copies. When the rough count of tiles
// exceeds kMaxTiles, nothing is drawn.
void Painter::DrawTiled(const Sprite& sprite, const Rect& source, const Rect& place, Color color) {
  if (!sprite || source.empty() || (source.width + 1) * (source.height + 1) > kMaxTiles) return;
  const Vec2 tileSize = place.size() / source.size(), scale = tileSize / sprite.size;
  // Shifted by whole tiles to start within the first one: -1.5 to 1.5 becomes 0.5 to 3.5, which is
  // half a tile, two whole ones and another half.
  const Rect wanted = Rect::FromCorners(glm::fract(source.min()), glm::fract(source.min()) + source.size());
  const auto toPlace = [&](Vec2 p) { return place.min() + (p - wanted.min()) * tileSize; };
  for (float y = 0; y < wanted.max().y; ++y) {
    for (float x = 0; x < wanted.max().x; ++x) {
      const Rect piece = Intersection(wanted, {x, y, 1, 1});
      DrawSpritePiece(sprite, {piece.x - x, piece.y - y, piece.width, piece.height},
                      Rect::FromCorners(toPlace(piece.min()), toPlace(piece.max())), color,
                      std::max(scale.x, scale.y));
    }
  }
}

// Moves a point so that it lands on a whole pixel, as long as the matrix neither turns nor
// mirrors; matrix[1].y is normally negative because y flips. At 2 pixels per unit, a point at
// pixel 10.3 moves by -0.15 units.
Vec2 Painter::Snapped(Vec2 point) const {
  if (matrix[0].y != 0 || matrix[1].x != 0 || matrix[0].x <= 0 || matrix[1].y >= 0) return point;
  const Vec2 pixel = Apply(matrix, point);
  return point + (glm::round(pixel) - pixel) / Vec2(matrix[0].x, matrix[1].y);
}

// A turned rectangle clips by its upright bounds. The intersection means that an inner clip can
// only narrow the outer one.
void Painter::PushClip(const Rect& rect) {
  Project(CornersOf(rect));
  const Rect box = BoundsOf(points_);
  clips_.push_back(
      Intersection(clips_.back(), Rect::FromCorners(glm::round(box.min()), glm::round(box.max()))));
}

void Painter::BeginLayer() {
  // Kept as an index because the list of commands may move as it grows. The area is filled in by
  // EndLayer, once it is known what was drawn.
  layers_.push_back({list_.commands.size(), {}});
  list_.commands.push_back({Kind::BeginLayer, {}});
}

void Painter::EndLayer(Blend blend, float layerAlpha) {
  const Layer layer = layers_.back();
  layers_.pop_back();
  // A mask has to cover all that it masks, and nothing more.
  const bool masks = blend != Blend::Over && !layers_.empty();
  // The layer is already popped, so back() is the one beneath it. A mask takes that layer's area
  // even where its own shape is smaller, since the content outside the shape has to be erased too.
  const Rect area = OnWholePixels(masks ? layers_.back().drawn : layer.drawn);
  list_.commands[layer.beginCommand].area = area;
  if (masks) ClipCommands(layer.beginCommand, area);
  list_.commands.push_back({.kind = Kind::EndLayer, .area = area, .blend = blend, .alpha = layerAlpha});
  // The layer below now contains this picture, so its own area must cover it.
  if (!masks && !layers_.empty()) layers_.back().drawn = Union(layers_.back().drawn, area);
}

void Painter::Project(std::span<const Vec2> points, float minimumGap) {
  points_.clear();
  for (Vec2 point : points) {
    const Vec2 pixel = Apply(matrix, point);
    const Vec2 gap = points_.empty() ? Vec2(minimumGap) : pixel - points_.back();
    if (!(dot(gap, gap) < minimumGap * minimumGap)) points_.push_back(pixel);
  }
}

bool Painter::Prepare(const Rect& bounds, const Raster& raster) {
  const Rect& clip = clips_.back();
  // The margin leaves room for soft edges, which reach past the bounds.
  const Rect seen = Intersection(bounds.Grown({2, 2}), clip);
  if (alpha <= 0 || bounds.empty() || seen.empty()) return false;
  if (!layers_.empty()) layers_.back().drawn = Union(layers_.back().drawn, seen);

  const DrawList::Command* last = list_.commands.empty() ? nullptr : &list_.commands.back();
  // Draws with the same clip and raster join one command. A layer command in between forces a new
  // one, which keeps the order.
  if (!last || last->kind != Kind::Triangles || last->raster != raster || last->area != clip) {
    list_.commands.push_back({.area = clip,
                              .raster = raster,
                              .firstVertex = static_cast<int>(list_.vertices.size()),
                              .firstIndex = static_cast<int>(list_.indexes.size())});
  }
  return true;
}

Rect Painter::HiddenBy(std::span<const Vec2> outline, Fill fill) {
  const bool opaque = std::min(fill.top.a, fill.bottom.a) * alpha >= 1;
  if (!opaque || outline.size() != 4 || !layers_.empty()) return {};
  Project(outline, 0);
  const Rect box = BoundsOf(points_);
  // Only an upright rectangle fills its bounding box; a turned one falls short by more than the
  // one square pixel allowed.
  const bool fillsBox = std::abs(SignedArea(points_)) > box.width * box.height - 1;
  if (!fillsBox) return {};
  const Rect generous = box.Grown(Vec2(0.01f));  // against rounding
  // Rounds inwards, so that only wholly covered pixels count: edges at 0.5 and 99.5 give 1 to 99.
  return Intersection(Rect::FromCorners(glm::ceil(generous.min()), glm::floor(generous.max())),
                      clips_.back());
}

void Painter::ClipCommands(size_t first, const Rect& area) {
  for (DrawList::Command& command : std::span(list_.commands).subspan(first)) {
    command.area = Intersection(command.area, area);
  }
}

void Painter::Clear() {
  list_.background.reset();
  list_.vertices.clear();
  list_.indexes.clear();
  list_.commands.clear();
}

DrawList::Rgba Painter::Packed(Color color) const {
  // The channels are multiplied by the opacity before rounding. White at an alpha of 0.5 gives 128
  // in all four bytes.
  const float opacity = Clamp01(color.a * alpha) * 255;
  const auto byte = [opacity](float channel) {
    return static_cast<uint8_t>(Clamp01(channel) * opacity + 0.5f);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

int Painter::AddVertex(Vec2 position, DrawList::Rgba color, Vec2 uv) {
  list_.vertices.push_back({position, color, uv});
  return list_.commands.back().vertexCount++;
}

// The span is good only until the indexes next grow, so callers fill it at once.
std::span<int> Painter::AddIndexes(size_t count) {
  list_.commands.back().indexCount += count;
  list_.indexes.resize(list_.indexes.size() + count);
  return std::span(list_.indexes).last(count);
}

void Painter::AddQuad(int a, int b, int c, int d) {
  std::ranges::copy(std::array{a, b, c, a, c, d}, AddIndexes(6).begin());
}

// Projects the outline and works out, for each corner, the offset that moves both its edges
// outwards by one pixel. AddRing and JoinRings rely on points_ and mitres_ staying as they are
// left here.
bool Painter::PrepareOutline(std::span<const Vec2> outline) {
  Project(outline);
  if (points_.size() > 1 && distance(points_.front(), points_.back()) < 0.01f) points_.pop_back();
  if (points_.size() < 3 || !Prepare(BoundsOf(points_), {})) return false;

  mitres_.resize(points_.size());
  // Perpendicular turns to the left, which is inwards on a counter-clockwise outline, so the sign
  // follows the winding.
  const float outwards = SignedArea(points_) > 0 ? -1 : 1;
  Vec2 before = Normalized(points_.front() - points_.back());
  for (size_t i = 0; i < points_.size(); ++i) {
    const Vec2 after = Normalized(points_[i + 1 < points_.size() ? i + 1 : 0] - points_[i]);
    // On a straight run the sum has length 2 and is divided by 2, giving 1; at a right angle it
    // has length 1.41 and is divided by 1, which reaches the mitred corner. The floor of 0.25
    // keeps sharp corners from shooting out further than about 2.8 pixels.
    mitres_[i] = Perpendicular(before + after) * (outwards / std::max(1 + dot(before, after), 0.25f));
    before = after;
  }
  return true;
}

int Painter::AddRing(float outwards, Color color) {
  const int first = list_.commands.back().vertexCount;
  list_.commands.back().vertexCount += points_.size();
  list_.vertices.resize(list_.vertices.size() + points_.size(), {{0, 0}, Packed(color), {0, 0}});
  const std::span ring = std::span(list_.vertices).last(points_.size());
  for (size_t i = 0; i < ring.size(); ++i) ring[i].position = points_[i] + mitres_[i] * outwards;
  return first;
}

void Painter::JoinRings(int inner, int outer) {
  auto next = AddIndexes(6 * points_.size()).begin();
  // Starts with the last corner as the previous one, which closes the ring.
  for (int i = 0, previous = points_.size() - 1; i < std::ssize(points_); previous = i++) {
    const int a = inner + previous, b = inner + i, c = outer + i, d = outer + previous;
    for (int index : {a, b, c, a, c, d}) *next++ = index;
  }
}

void Painter::AddInterior(std::span<const Vec2> outline, int first) {
  const std::vector<std::array<int, 3>> triangles = Triangulate(outline);
  auto next = AddIndexes(3 * triangles.size()).begin();
  for (const std::array<int, 3>& triangle : triangles) {
    for (int corner : triangle) *next++ = first + corner;
  }
}

Raster Painter::RasterFor(const Sprite& sprite, float scale, bool silhouette) const {
  // A sprite that is squeezed out of its picture's shape needs the pixels of its more stretched side.
  const Vec2 own = sprite.picture->size();
  // A picture of 100 by 50 on a sprite of 40 by 40 needs a width of max(40, 40 * 100 / 50) = 80 to
  // give its height 40.
  const float width = std::max(sprite.size.x, sprite.size.y * own.x / own.y);
  return {sprite.picture.get(), sprite.picture->RasterSize(width * SteppedPixelsPerUnit(scale)), silhouette};
}

// Maps each corner from `place` to `source` for its texture coordinates. `place` must not be
// empty, as its size divides; the callers test that. The gap of 0 keeps points_ in step with the
// outline.
void Painter::AddTextured(std::span<const Vec2> outline, const Rect& place, const Rect& source,
                          const Raster& raster, Color color) {
  Project(outline, 0);
  if (color.a <= 0 || outline.size() < 3 || !Prepare(BoundsOf(points_), raster)) return;
  const int first = list_.commands.back().vertexCount;
  const DrawList::Rgba packed = Packed(color);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 fraction = source.At((outline[i] - place.min()) / place.size());
    AddVertex(points_[i], packed, TextureCoordinates(fraction, raster.size));
  }
  // A convex quad needs no triangulation, which spares the common case of a plain rectangle.
  if (outline.size() == 4 && IsConvex(outline)) return AddQuad(first, first + 1, first + 2, first + 3);
  AddInterior(outline, first);
}

}  // namespace fb
